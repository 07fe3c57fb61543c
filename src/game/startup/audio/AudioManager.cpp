/*
 * Keeps one audio manager for the whole game and plays clips by name on the tracks of its base
 * class. Init has to run before volumes are loaded or saved, and it also hooks the manager to the
 * frame update and to taps. A play call picks a channel and a flat or spatial blend, hands them to
 * BasePlay and wraps the track in a handle for that one play. Setters, loading and saving share
 * the three volume fields.
 */
#include "game/startup/audio/AudioManager.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Singletons.h"
#include "engine/ui/controls/Control.h"
#include "framework/loop/GameUpdateMgr.h"
#include "game/startup/account/AccountSystemData.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "game/startup/audio/AudioSourceHandler.h"

namespace sprout {
namespace {

constexpr int FirstMusicTracks = 1;
constexpr int FirstEffectTracks = 3;
constexpr float Flat = 0;
constexpr float Spatial = 1;

struct SoleAudioManager {
  Ref<AudioManager> Manager;
};

// Finds clips like the game's handler, but leaves the account alone.
class UnsavedAudioHandler : public AudioSourceHandler {
 public:
  using AudioSourceHandler::AudioSourceHandler;

  // A newly constructed AccountSystemData supplies the volumes, so no account has to be loaded.
  AudioVolumes LoadVolume() override {
    const AccountSystemData defaults;
    return {defaults.BGMValue, defaults.BSEValue, defaults.SEValue};
  }
  // Init reaches this too, since LoadVolume goes through the setters and each of them saves.
  void SaveVolume(float, float, float) override {}
};

AudioTrackHandle HandleOf(Ref<AudioTrack> track) {
  return track ? AudioTrackHandle(*track) : AudioTrackHandle();
}

AudioTrackHandle PlaceAt(Ref<AudioTrack> track, Vec3 worldPosition) {
  // Without a track the caller gets an empty handle. OverReset moves the node back to its local
  // origin, so this position lasts for one play.
  if (track) track->GetNode().SetWorldPosition(worldPosition);
  return HandleOf(track);
}

}  // namespace

Ref<AudioManager> AudioManager::Instance() {
  Ref<AudioManager>& manager = Singletons::Get<SoleAudioManager>().Manager;
  if (!manager) {
    manager = Node::Create("[ AudioManager ]")->AddComponent<AudioManager>();
    manager->GetNode().KeepAcrossScenes();
  }
  return manager;
}

bool AudioManager::IsStarted() {
  const SoleAudioManager* sole = Singletons::Find<SoleAudioManager>();
  return sole && sole->Manager && sole->Manager->IsInitialized();
}

void AudioManager::Init(std::shared_ptr<IAudioSourceHandler> audioSourceHandler) {
  // LoadVolume and SaveVolume do nothing until IsInitialized is true, so the base comes first.
  BaseAudioManager::Init(std::move(audioSourceHandler));
  LoadVolume();
  AddIdleTracks(AudioType::BGM, FirstMusicTracks);
  AddIdleTracks(AudioType::BSE, FirstEffectTracks);
  AddIdleTracks(AudioType::SOUND, FirstEffectTracks);
  GameUpdateMgr::Instance()->AddUpdater({this, &AudioManager::DoUpdate});
  Control::AnyTapped().Add(this, &AudioManager::AnswerTap);
}

// Every tap is heard: one that starts no effect of its own gets the plain click.
void AudioManager::AnswerTap() {
  // The count is taken at the tap and compared when the posted call runs. If it was 7 and an
  // answering button has made it 8, no click follows; if it is still 7, the click plays.
  const auto clickIfUnanswered = [this, before = EffectsStarted()] {
    if (EffectsStarted() == before) AudioManagerExpend::PlaySoundEffect(SeAudio::Btn_Click);
  };
  FrameLoop::Get().Post(Callback<>(this, clickIfUnanswered));
}

void AudioManager::InitWithoutAccount() {
  // The check keeps a started manager's handler and volumes, and keeps Init from registering its
  // callbacks again.
  if (!IsInitialized()) Init(std::make_shared<UnsavedAudioHandler>(_AUDIO_Path));
}

void AudioManager::SaveVolume() {
  if (IsInitialized()) AudioSourceHandler->SaveVolume(_localMusicVolume, _localBSEVolume, _localSoundVolume);
}

void AudioManager::LoadVolume() {
  if (!IsInitialized()) return;
  // Each setter saves all three, so all are read first.
  const AudioVolumes stored = AudioSourceHandler->LoadVolume();
  // With 0.2, 0.5 and 0.8 stored and the fields still at 1, the saves pass 0.2/1/1, then
  // 0.2/0.5/1, then 0.2/0.5/0.8, so the stored values are whole again only after the third setter.
  SetMusicValue(stored.Bgm);
  SetBSEValue(stored.Bse);
  SetSoundValue(stored.Se);
}

void AudioManager::SetMusicValue(float value) {
  _localMusicVolume = value;
  SetGlobalVolume(AudioType::BGM, value);
  // Comes last because it saves the fields, not the argument.
  SaveVolume();
}

void AudioManager::SetSoundValue(float value) {
  _localSoundVolume = value;
  SetGlobalVolume(AudioType::SOUND, value);
  SaveVolume();
}

void AudioManager::SetBSEValue(float value) {
  _localBSEVolume = value;
  SetGlobalVolume(AudioType::BSE, value);
  SaveVolume();
}

float AudioManager::GetGroupVolume(AudioType audioType) const {
  if (audioType == AudioType::BGM) return _localMusicVolume;
  return audioType == AudioType::BSE ? _localBSEVolume : _localSoundVolume;
}

AudioTrackHandle AudioManager::PlayBGM(std::string_view audioName, const std::string& audioGroup, float volume,
                                       float inTime, bool isLoop) {
  const AudioTrackHandle present = GetBGM();
  // Music that is on its way out cannot be resumed: it would fall silent a moment later.
  if (present && present.Track()->AudioName() == audioName && !present.Track()->IsStopping()) {
    // Does nothing to music that already plays, so it is not restarted; paused music fades back
    // in. The volume, group and loop flag of this call are not applied.
    present.UnPause(inTime);
    return present;
  }
  // The old track fades out over the same time in which the new one fades in, so both can sound
  // together. An empty handle ignores the call.
  present.Kill(inTime);
  const Ref<AudioTrack> track = BasePlay(audioName, volume, Flat, inTime, AudioType::BGM, audioGroup, isLoop);
  // GetBGM takes the front music track, and the one fading out may still be in the list.
  if (track) SwapToFront(track);
  return HandleOf(track);
}

AudioTrackHandle AudioManager::PlayBGM(std::string_view audioName, float volume, float inTime, bool isLoop) {
  return PlayBGM(audioName, std::string(), volume, inTime, isLoop);
}

AudioTrackHandle AudioManager::PlayBSE(std::string_view audioName, const std::string& group, float volume, float inTime,
                                       bool isLoop) {
  // Unlike PlayBGM, this does not look for a running play of the same name.
  return HandleOf(BasePlay(audioName, volume, Flat, inTime, AudioType::BSE, group, isLoop));
}

AudioTrackHandle AudioManager::PlayBSE(std::string_view audioName, float volume, float inTime, bool isLoop) {
  return PlayBSE(audioName, std::string(), volume, inTime, isLoop);
}

AudioTrackHandle AudioManager::PlaySound(std::string_view audioName, const std::string& group, float volume,
                                         float inTime, bool isLoop) {
  return HandleOf(BasePlay(audioName, volume, Flat, inTime, AudioType::SOUND, group, isLoop));
}

AudioTrackHandle AudioManager::PlaySound(std::string_view audioName, float volume, float inTime, bool isLoop) {
  return PlaySound(audioName, std::string(), volume, inTime, isLoop);
}

AudioTrackHandle AudioManager::PlaySound3D(std::string_view audioName, Vec3 worldPosition, float volume, float inTime,
                                           bool isLoop) {
  return PlaceAt(BasePlay(audioName, volume, Spatial, inTime, AudioType::SOUND, {}, isLoop), worldPosition);
}

AudioTrackHandle AudioManager::PlayBSE3D(std::string_view audioName, Vec3 worldPosition, float volume, float inTime,
                                         bool isLoop) {
  return PlaceAt(BasePlay(audioName, volume, Spatial, inTime, AudioType::BSE, {}, isLoop), worldPosition);
}

AudioTrackHandle AudioManager::GetBGM() const {
  const std::vector<Ref<AudioTrack>> music = GetPlayingAudio(AudioType::BGM);
  return music.empty() ? AudioTrackHandle() : HandleOf(music.front());
}

void AudioManager::UnLoadAllInvalid() {
  if (IsInitialized()) AudioSourceHandler->UnLoadAllInvalid();
}

}  // namespace sprout
