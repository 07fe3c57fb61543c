#pragma once

#include <string>

#include "cultivation/engine/records/PlantV3Enums.h"

namespace sprout {

enum class PlantV3ProtocolChipSeries { Common, Natural, Precision, Extreme };
ENUM_NAMES(PlantV3ProtocolChipSeries, Common, Natural, Precision, Extreme)

enum class PlantV3ProtocolChipRarity { Normal, Laser, Rainbow };
ENUM_NAMES(PlantV3ProtocolChipRarity, Normal, Laser, Rainbow)

// A kind of chip: a modifier that the roulette gives to a run.
struct PlantV3ProtocolChipDefinition {
  std::string Id;
  std::string Name;
  std::string Description;
  PlantV3ProtocolChipSeries Series = PlantV3ProtocolChipSeries::Common;
  PlantV3ProtocolChipRarity Rarity = PlantV3ProtocolChipRarity::Normal;
  ProtocolType Protocol = ProtocolType::None;
  int Weight = 0;
  // Only nominal: the catalog's schedule decides.
  int UnlockLevel = 0;
  int InitialUses = 0;
  std::string EffectClass;
  std::string IconPath;
  // Of its foil.
  std::string MaterialKey;
  // For the effect, as in "suit=Leaf;multiplier=1.5".
  std::string Args;
};

// What the window for a new chip is opened with.
struct PlantV3ProtocolChipUnlockInfo {
  std::string ChipId;
  bool IsNewUnlock = false;
};

}  // namespace sprout
