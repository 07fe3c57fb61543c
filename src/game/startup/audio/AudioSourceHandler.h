#pragma once

#include <optional>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "game/startup/audio/IAudioSourceHandler.h"

namespace sprout {

// One loaded sound file. One that did not load is reported once, and then has no clip.
class AudioAsset {
 public:
  AudioAsset(AssetHandle assetRequest, std::string key);

  const std::string& Key() const { return _key; }
  const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
  void KillAsset();

 private:
  std::shared_ptr<AudioClip> _clip;
  AssetHandle _assetRequest;
  std::string _key;
};

// Finds clips in the default package and counts their users, and keeps the volumes in the account's system document.
// Music and background effects are let go with their last track; effects stay.
class AudioSourceHandler : public IAudioSourceHandler {
 public:
  explicit AudioSourceHandler(std::string_view rootPath);

  // The location of a clip, without its extension.
  static std::string LocationOf(std::string_view rootPath, AudioType audioType, std::string_view audioName);

  bool IsAsync() const override { return false; }
  Task<std::shared_ptr<AudioClip>> GetAudioClipAsync(AudioType audioType, std::string audioName) override;
  std::shared_ptr<AudioClip> GetAudioClip(AudioType audioType, std::string_view audioName) override;
  void OnAudioInvalid(AudioType audioType, std::string_view audioName) override;
  void UnLoadAllInvalid() override;
  AudioVolumes LoadVolume() override;
  void SaveVolume(float bgm, float bse, float se) override;
  std::map<std::string, std::string> EditorLog() const override { return _editorLog; }
  void RefreshLog() {}

 private:
  std::optional<std::string> FindFile(AudioType audioType, std::string_view audioName) const;

  std::string _rootPath;
  // Both by the channel's name followed by the clip's.
  std::map<std::string, std::optional<AudioAsset>> _audioSource;
  std::map<std::string, int> _audioReferenceCount;
  std::vector<std::string> _audioPaths;
  std::map<std::string, std::string> _editorLog;
};

}  // namespace sprout
