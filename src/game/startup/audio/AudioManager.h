#pragma once

#include "game/startup/audio/BaseAudioManager.h"

namespace sprout {

// The game's music and effects, by the names of their clips, and the player's three volumes. Screens mostly play by id,
// through AudioManagerExpend. The game starts it with
//
//   AudioManager::Instance()->Init(std::make_shared<AudioSourceHandler>(AudioManager::_AUDIO_Path));
class AudioManager : public BaseAudioManager {
 public:
  static constexpr std::string_view _AUDIO_Path = "Assets/GameRes/Audio";
  static constexpr std::string_view _MUSIC_VALUE = "MusicValue";
  static constexpr std::string_view _SOUND_VALUE = "SoundValue";

  static Ref<AudioManager> Instance();
  // Whether one has been through Init, without making it.
  static bool IsStarted();

  void Init(std::shared_ptr<IAudioSourceHandler> audioSourceHandler) override;
  // For developer scenes and tests: unless it has started, begins at the default volumes and saves none. It needs a
  // default package.
  void InitWithoutAccount();
  virtual void SaveVolume();
  virtual void LoadVolume();

  // Setting one applies and saves it.
  float MusicValue() const { return _localMusicVolume; }
  void SetMusicValue(float value);
  float SoundValue() const { return _localSoundVolume; }
  void SetSoundValue(float value);
  float BSEValue() const { return _localBSEVolume; }
  void SetBSEValue(float value);
  // The player's volume for that channel.
  float GetGroupVolume(AudioType audioType) const;

  // Cross-fades from the present music over `inTime`. That same music goes on, and an empty name only stops it.
  AudioTrackHandle PlayBGM(std::string_view audioName, const std::string& audioGroup, float volume = 1,
                           float inTime = 0, bool isLoop = true);
  AudioTrackHandle PlayBGM(std::string_view audioName, float volume = 1, float inTime = 0, bool isLoop = true);
  AudioTrackHandle PlayBSE(std::string_view audioName, const std::string& group, float volume = 1, float inTime = 0,
                           bool isLoop = false);
  AudioTrackHandle PlayBSE(std::string_view audioName, float volume = 1, float inTime = 0, bool isLoop = false);
  AudioTrackHandle PlaySound(std::string_view audioName, const std::string& group, float volume = 1, float inTime = 0,
                             bool isLoop = false);
  AudioTrackHandle PlaySound(std::string_view audioName, float volume = 1, float inTime = 0, bool isLoop = false);
  AudioTrackHandle PlaySound3D(std::string_view audioName, Vec3 worldPosition, float volume = 1, float inTime = 0,
                               bool isLoop = false);
  AudioTrackHandle PlayBSE3D(std::string_view audioName, Vec3 worldPosition, float volume = 1, float inTime = 0,
                             bool isLoop = false);

  AudioTrackHandle GetBGM() const;
  void UnLoadAllInvalid();
  void EditorLOG() {}

  std::map<std::string, std::string> CacheMusic;

 private:
  void AnswerTap();

  float _localMusicVolume = 1;
  float _localSoundVolume = 1;
  float _localBSEVolume = 1;
};

}  // namespace sprout
