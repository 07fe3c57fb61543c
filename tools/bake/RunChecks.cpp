/*
 * Adds two checks to the bake plan: one reads the balance configuration and wants its "config" to
 * be present, the other wants the chip factory to know the effect class of every protocol chip.
 * Each passes without an error if its file is not in the package.
 */
#include "bake/RunChecks.h"

#include "cultivation/engine/chips/PlantV3ProtocolChipConfig.h"
#include "cultivation/engine/chips/PlantV3ProtocolChipFactory.h"
#include "cultivation/engine/config/PlantV3ConfigProvider.h"
#include "engine/assets/AssetSource.h"
#include "engine/assets/Configuration.h"

namespace sprout {
namespace {

// The game passes over keys that it does not know. Here they can only be misspelt.
void CheckBalance(Package& package, std::vector<ContentError>& errors) {
  const ManifestEntry* entry = package.Find(PlantV3ConfigProvider::ConfigPath);
  if (!entry) return;
  const auto record = ReadPlainJson<PlantV3ActiveConfigRecord>(AssetSource(package, *entry).ReadBytes(), entry->Source);
  if (!record.config) errors.emplace_back(SourcePosition{entry->Source}, "there is no \"config\"");
}

void CheckChips(Package& package, std::vector<ContentError>& errors) {
  const ManifestEntry* entry = package.Find(PlantV3ProtocolChipConfig::ConfigPath);
  if (!entry) return;
  const auto config = package.Require<PlantV3ProtocolChipConfig>(entry->Path);
  for (const PlantV3ProtocolChipConfigEntry& chip : config->Chips) {
    // The loop goes on after an error, so one bake lists every chip with an unknown effect, each
    // by its Id.
    if (PlantV3ProtocolChipFactory::HasEffectClass(chip.EffectClass)) continue;
    errors.emplace_back(SourcePosition{entry->Source}, chip.Id + ": there is no effect \"" + chip.EffectClass + "\"");
  }
}

}  // namespace

void AddRunChecks(BakePlan& plan) {
  plan.PackageChecks.push_back(CheckBalance);
  plan.PackageChecks.push_back(CheckChips);
}

}  // namespace sprout
