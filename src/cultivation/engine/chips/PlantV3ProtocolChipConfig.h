#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cultivation/engine/chips/PlantV3ProtocolChipDefinition.h"
#include "engine/assets/Asset.h"

namespace sprout {

// A chip as it is authored.
struct PlantV3ProtocolChipConfigEntry {
  // A weight, unlock level or material that is not set follows from the rarity.
  PlantV3ProtocolChipDefinition ToDefinition() const;

  std::string Id;
  std::string Name;
  std::string Description;
  PlantV3ProtocolChipSeries Series = PlantV3ProtocolChipSeries::Common;
  PlantV3ProtocolChipRarity Rarity = PlantV3ProtocolChipRarity::Normal;
  ProtocolType Protocol = ProtocolType::None;
  int Weight = 0;
  int UnlockLevel = 0;
  int InitialUses = 0;
  std::string EffectClass;
  std::string IconName;
  std::string MaterialKey;
  std::string Args;

  FIELDS(PlantV3ProtocolChipConfigEntry, Id, Name, Description, Series, Rarity, Protocol, Weight, UnlockLevel,
         InitialUses, EffectClass, IconName, MaterialKey, Args)
};

// The game's chips.
class PlantV3ProtocolChipConfig : public Asset {
 public:
  static constexpr std::string_view ConfigPath = "Assets/GameRes/Config/ScriptObject/PlantV3ProtocolChipConfig.asset";

  // Those that serve when the asset has none.
  static std::vector<PlantV3ProtocolChipConfigEntry> BuiltInChips();

  std::vector<PlantV3ProtocolChipConfigEntry> Chips;

  FIELDS(PlantV3ProtocolChipConfig, Chips)
};

}  // namespace sprout
