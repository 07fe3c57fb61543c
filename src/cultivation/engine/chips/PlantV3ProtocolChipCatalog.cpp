/*
 * Builds the list of chip definitions once, from the config asset or else from the built-in
 * entries, and works out which of them a lab level unlocks. No unlock is stored: each query
 * replays the schedule from its first level, so the answer follows from the level, the catalog's
 * order and the protocols unlocked at that moment. Callers get pointers into the one list, which
 * is filled only while it is constructed.
 */
#include "cultivation/engine/chips/PlantV3ProtocolChipCatalog.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "cultivation/engine/chips/PlantV3ProtocolChipConfig.h"
#include "cultivation/engine/progression/PlantV3ProtocolUnlockState.h"
#include "engine/core/Log.h"
#include "game/startup/assets/AssetManager.h"

namespace sprout::PlantV3ProtocolChipCatalog {
namespace {

using Definition = PlantV3ProtocolChipDefinition;
using Chips = std::vector<const Definition*>;

constexpr int FirstUnlockLevel = 2;
constexpr int LastUnlockLevel = 10;
// Below it, only the account's own protocols get chips.
constexpr int AnyProtocolLevel = 4;

constexpr std::array Protocols{ProtocolType::Natural, ProtocolType::Precision, ProtocolType::Extreme};
constexpr std::array Rarities{PlantV3ProtocolChipRarity::Normal, PlantV3ProtocolChipRarity::Laser,
                              PlantV3ProtocolChipRarity::Rainbow};

// A missing asset or one of another type gives an empty list, while a failed load throws for the
// constructor to log. Both end in the built-in chips.
std::vector<PlantV3ProtocolChipConfigEntry> ReadAuthoredChips() {
  const Ref<AssetManager> assets = AssetManager::Instance();
  if (!assets->CheckLocationValid(PlantV3ProtocolChipConfig::ConfigPath, false)) return {};
  const AssetHandle handle = assets->LoadAssetRequest(PlantV3ProtocolChipConfig::ConfigPath, false);
  if (handle.Status() == LoadStatus::Failed) throw std::runtime_error(handle.LastError());
  const auto config = handle.Get<PlantV3ProtocolChipConfig>();
  if (!config) return {};
  return config->Chips;
}

// Holds the definitions among the singletons.
struct LoadedCatalog {
  LoadedCatalog() {
    try {
      Add(ReadAuthoredChips());
    } catch (const std::exception& error) {
      Log::Warning("[PlantV3ProtocolChipCatalog] 读取协议芯片配置表失败，使用代码兜底配置：{}", error.what());
    }
    // Tests the definitions rather than the entries, so a config whose entries all lack an Id
    // falls back too.
    if (List.empty()) Add(PlantV3ProtocolChipConfig::BuiltInChips());
  }

  void Add(const std::vector<PlantV3ProtocolChipConfigEntry>& entries) {
    for (const PlantV3ProtocolChipConfigEntry& entry : entries) {
      if (!entry.Id.empty()) List.push_back(entry.ToDefinition());
    }
  }

  std::vector<Definition> List;
};

bool IsCommon(const Definition& definition) {
  return definition.Series == PlantV3ProtocolChipSeries::Common;
}

bool Holds(const Chips& chips, const Definition& definition) {
  return std::ranges::any_of(chips, [&](const Definition* chip) { return chip->Id == definition.Id; });
}

// The protocol's first chip of each rarity.
void AddCandidates(Chips& candidates, ProtocolType protocol) {
  const std::vector<Definition>& definitions = Definitions();
  for (const PlantV3ProtocolChipRarity rarity : Rarities) {
    // Takes the first match in catalog order. A second chip of the same protocol and rarity, with
    // its own Id, gets no place in the schedule and stays locked at every level.
    const auto found = std::ranges::find_if(definitions, [&](const Definition& chip) {
      return !IsCommon(chip) && chip.Protocol == protocol && chip.Rarity == rarity;
    });
    if (found != definitions.end()) candidates.push_back(&*found);
  }
}

// The protocols' own chips that are unlocked at that level, in the order of their unlocking.
Chips ResolveSchedule(int labLevel) {
  if (labLevel < FirstUnlockLevel) return {};
  Chips candidates;
  Chips ofLockedProtocols;
  for (const ProtocolType protocol : Protocols) {
    AddCandidates(PlantV3ProtocolUnlockState::IsUnlocked(protocol) ? candidates : ofLockedProtocols, protocol);
  }

  Chips unlocked;
  for (int level = FirstUnlockLevel; level <= std::min(labLevel, LastUnlockLevel); ++level) {
    // Appending keeps the account's own protocols first. With only Natural unlocked and the
    // built-in chips, levels 2 to 4 give Natural's three, 5 to 7 Precision's and 8 to 10
    // Extreme's. With no protocol unlocked, levels 2 and 3 give nothing and are not made up for
    // later.
    if (level == AnyProtocolLevel)
      candidates.insert(candidates.end(), ofLockedProtocols.begin(), ofLockedProtocols.end());
    const auto next = std::ranges::find_if(candidates, [&](const Definition* chip) { return !Holds(unlocked, *chip); });
    if (next != candidates.end()) unlocked.push_back(*next);
  }
  return unlocked;
}

}  // namespace

const std::vector<Definition>& Definitions() {
  return Singletons::Get<LoadedCatalog>().List;
}

const Definition* Get(std::string_view id) {
  const std::vector<Definition>& definitions = Definitions();
  const auto found = std::ranges::find(definitions, id, &Definition::Id);
  return found == definitions.end() ? nullptr : &*found;
}

bool IsUnlocked(const Definition& definition, const PlantV3ProgressionResolver::Snapshot* progression) {
  // Without a progression only the common chips count as unlocked.
  return IsCommon(definition) || (progression && Holds(ResolveSchedule(progression->LabLevel), definition));
}

Chips GetUnlocked(const PlantV3ProgressionResolver::Snapshot* progression) {
  const Chips scheduled = progression ? ResolveSchedule(progression->LabLevel) : Chips();
  Chips unlocked;
  for (const Definition& definition : Definitions()) {
    if (IsCommon(definition) || Holds(scheduled, definition)) unlocked.push_back(&definition);
  }
  return unlocked;
}

std::vector<std::string> ResolveNewlyUnlockedChipIds(int oldLabLevel, int newLabLevel) {
  // Both schedules use the present protocol unlocks, so only the levels make a difference. With
  // all protocols unlocked and the built-in chips, going from 3 to 5 gives Natural's Rainbow and
  // Precision's Normal. A level that falls or stays gives none.
  const Chips old = ResolveSchedule(oldLabLevel);
  std::vector<std::string> ids;
  for (const Definition* chip : ResolveSchedule(newLabLevel)) {
    if (!Holds(old, *chip)) ids.push_back(chip->Id);
  }
  return ids;
}

}  // namespace sprout::PlantV3ProtocolChipCatalog
