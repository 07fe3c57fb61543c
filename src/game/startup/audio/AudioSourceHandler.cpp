/*
 * Finds clip files under a root folder, loads them on first use and counts the tracks that use
 * each. GetAudioClip adds a user and OnAudioInvalid takes one away, so calls that got a clip must
 * be paired with one that returns it. The volumes go straight to and from the account's system
 * document.
 */
#include "game/startup/audio/AudioSourceHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/startup/account/Account.h"
#include "game/startup/assets/AssetManager.h"

namespace sprout {
namespace {

std::string FolderOf(AudioType audioType) {
  return audioType == AudioType::SOUND ? "SE" : EnumName(audioType);
}

// The channel is part of the key, so one name used in two channels is loaded and counted
// separately.
std::string KeyOf(AudioType audioType, std::string_view audioName) {
  return fmt::format("{}{}", EnumName(audioType), audioName);
}

}  // namespace

// Members are initialised in the order of their declaration, with _clip first, so the clip is read
// before the request is moved from.
AudioAsset::AudioAsset(AssetHandle assetRequest, std::string key)
    : _clip(assetRequest.Get<AudioClip>()), _assetRequest(std::move(assetRequest)), _key(std::move(key)) {
  if (!_assetRequest.Get()) Log::Error("Error Audio Path : {} path: {}", _key, _assetRequest.Path());
}

void AudioAsset::KillAsset() {
  _clip = nullptr;
  _assetRequest.Release();
}

AudioSourceHandler::AudioSourceHandler(std::string_view rootPath)
    : _rootPath(rootPath), _audioPaths(AssetManager::Instance()->GetResourceLocation(rootPath)) {}

std::string AudioSourceHandler::LocationOf(std::string_view rootPath, AudioType audioType, std::string_view audioName) {
  // For SOUND and "GamePlay\V3Button_Equal_01" under "Assets/GameRes/Audio" this gives
  // "Assets/GameRes/Audio/SE/GamePlay/V3Button_Equal_01".
  return fmt::format("{}/{}/{}", rootPath, FolderOf(audioType), ReplaceAll(audioName, "\\", "/"));
}

Task<std::shared_ptr<AudioClip>> AudioSourceHandler::GetAudioClipAsync(AudioType, std::string) {
  co_return nullptr;
}

std::shared_ptr<AudioClip> AudioSourceHandler::GetAudioClip(AudioType audioType, std::string_view audioName) {
  const std::string key = KeyOf(audioType, audioName);
  // A key can be present with an empty slot, left by OnAudioInvalid, and then the file is loaded
  // again. A failed load keeps its slot filled, so it is not retried while the entry stays.
  if (const auto known = _audioSource.find(key); known == _audioSource.end() || !known->second) {
    const std::optional<std::string> path = FindFile(audioType, audioName);
    if (!path) return nullptr;
    _audioSource[key].emplace(AssetManager::Instance()->LoadAssetRequest<AudioClip>(*path, false), key);
    _audioReferenceCount[key] = 0;
  }
  const std::shared_ptr<AudioClip> clip = _audioSource[key]->Clip();
  if (clip) ++_audioReferenceCount[key];
  return clip;
}

std::optional<std::string> AudioSourceHandler::FindFile(AudioType audioType, std::string_view audioName) const {
  // The dot ends the name, so "Click" matches "Click.wav" but not "Click2.wav".
  const std::string beginning = LocationOf(_rootPath, audioType, audioName) + ".";
  for (const std::string& path : _audioPaths) {
    if (path.starts_with(beginning)) return path;
  }
  return std::nullopt;
}

void AudioSourceHandler::OnAudioInvalid(AudioType audioType, std::string_view audioName) {
  const auto found = _audioReferenceCount.find(KeyOf(audioType, audioName));
  // A count of 1 or more also means the slot holds an asset, which the KillAsset call below relies
  // on.
  if (found == _audioReferenceCount.end() || found->second < 1) return;
  auto& [key, users] = *found;
  if (--users > 0 || audioType == AudioType::SOUND) return;
  std::exchange(_audioSource[key], std::nullopt)->KillAsset();
}

void AudioSourceHandler::UnLoadAllInvalid() {
  for (auto& [key, asset] : _audioSource) {
    if (_audioReferenceCount[key] > 0) continue;
    if (asset) asset->KillAsset();
    _audioReferenceCount.erase(key);
  }
  // Entries are erased after the loop, since erasing the current one inside it would invalidate
  // the iterator. A missing count marks those to drop.
  std::erase_if(_audioSource, [this](const auto& entry) { return !_audioReferenceCount.contains(entry.first); });
}

AudioVolumes AudioSourceHandler::LoadVolume() {
  const AccountSystemData& system = *Account::Instance()->AccountSystemData;
  return {system.BGMValue, system.BSEValue, system.SEValue};
}

void AudioSourceHandler::SaveVolume(float bgm, float bse, float se) {
  Account& account = *Account::Instance();
  account.AccountSystemData->BGMValue = bgm;
  account.AccountSystemData->BSEValue = bse;
  account.AccountSystemData->SEValue = se;
  account.Save(SaveData::System);
}

}  // namespace sprout
