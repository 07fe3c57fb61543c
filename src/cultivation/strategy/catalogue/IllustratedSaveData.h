#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/json/LiteDictionary.h"
#include "plants/model/PlantGrades.h"
#include "plants/model/PlantSkinData.h"

namespace sprout {

// The five stats of a plant when it was recorded, in the order of PlantBaseData.
struct IllustratedPlantStatsSnapshot {
  float Appearance = 0;
  float Taste = 0;
  float Quality = 0;
  float Storage = 0;
  float Nutrition = 0;

  bool operator==(const IllustratedPlantStatsSnapshot&) const = default;
};

// One recorded catalogue entry: the plant with which it was first recorded.
struct IllustratedEntrySaveData {
  // Equals its key in the catalogue's map.
  std::string EntryId;
  int CropId = 0;
  std::string ProtocolName;
  // Within that protocol's atlases of the crop's configuration.
  int AtlasIndex = 0;
  // Unix time in whole seconds, unlike the game's usual milliseconds.
  int64_t FirstUnlockTimestamp = 0;
  E_PlantQuality QualityAtUnlock = E_PlantQuality::Any;
  float PlantScale = 1;
  float TrunkScale = 1;
  float LeafScale = 1;
  float FlowerFruitScale = 1;
  std::shared_ptr<PlantSkinData> SnapshotSkin = std::make_shared<PlantSkinData>();
  std::shared_ptr<IllustratedPlantStatsSnapshot> StatsSnapshot = std::make_shared<IllustratedPlantStatsSnapshot>();
};

// The whole catalogue of one user. Callers change it in place and then ask IllustratedSaveGateway to save.
struct IllustratedSaveData {
  LiteDictionary<std::string, std::shared_ptr<IllustratedEntrySaveData>> EntryMap;
  // Holds 1 for each entry whose appearance a hybrid plant has shown before it was recorded.
  LiteDictionary<std::string, int> HybridAppearanceShownEntryMap;
};

}  // namespace sprout
