/*
 * Checks that the package holds a clip for each background tune and effect in the audio catalogue,
 * and for each name in AudioPaths::All. Missing clips are gathered as errors instead of stopping
 * at the first, so one run reports them all.
 */
#include "bake/sound/SoundChecks.h"

#include "game/startup/audio/AudioCode.h"
#include "game/startup/audio/AudioManager.h"
#include "game/startup/audio/AudioPaths.h"
#include "game/startup/audio/AudioSourceHandler.h"

namespace sprout {
namespace {

void CheckCatalogue(Package& package, std::vector<ContentError>& errors) {
  const ManifestEntry& entry = package.Resolve(AudioCode::_CONFIG_PATH);
  const auto catalogue = package.Require<AudioCode>(entry.Path);
  const auto check = [&](AudioType channel, std::string_view clipName, std::string_view user) {
    const std::string location = AudioSourceHandler::LocationOf(AudioManager::_AUDIO_Path, channel, clipName);
    if (package.Contains(location + std::string(AudioClip::Extension))) return;
    errors.emplace_back(SourcePosition{entry.Source}, fmt::format("{} has no sound at {}", user, location));
  };

  // Ids start at 1 and the count is itself the last id, hence the <=.
  for (int id = 1; id <= BgmCount; ++id) {
    check(AudioType::BGM, catalogue->GetBgmAudio(BgmAudio(id)), EnumName(BgmAudio(id)));
  }
  for (int id = 1; id <= SeCount; ++id) {
    check(AudioType::SOUND, catalogue->GetSeAudio(SeAudio(id)), EnumName(SeAudio(id)));
  }
  // These names do not come from the catalogue, so the complaint names the header that lists them.
  for (const std::string_view clipName : AudioPaths::All) {
    check(AudioType::SOUND, clipName, "AudioPaths.h");
  }
}

}  // namespace

void AddSoundChecks(BakePlan& plan) {
  plan.PackageChecks.push_back(CheckCatalogue);
}

}  // namespace sprout
