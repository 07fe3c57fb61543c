#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cultivation/strategy/catalogue/IllustratedSaveData.h"

namespace sprout {

// The view models of the catalogue screens, rebuilt on each query.

struct IllustratedListItemVM {
  std::string EntryId;
  int CropId = 0;
  std::string CropName;
  std::string ProtocolName;
  int AtlasIndex = 0;
  bool IsUnlocked = false;
  std::string DisplayName;
  // The saved entry's own skin; null while locked.
  std::shared_ptr<PlantSkinData> SnapshotSkin;
  E_PlantQuality QualityAtUnlock = E_PlantQuality::Any;
  float PlantScale = 1;
  float TrunkScale = 1;
  float LeafScale = 1;
  float FlowerFruitScale = 1;
  int64_t FirstUnlockTimestamp = 0;
  // The place of the definition in the sorted list of definitions.
  int DefinitionOrder = 0;
};

struct IllustratedProtocolGroupVM {
  std::string ProtocolName;
  int TotalCount = 0;
  int UnlockedCount = 0;
  std::vector<IllustratedListItemVM> Entries;
};

struct IllustratedCropGroupVM {
  int CropId = 0;
  std::string CropName;
  int TotalCount = 0;
  int UnlockedCount = 0;
  std::vector<IllustratedProtocolGroupVM> ProtocolGroups;
};

struct IllustratedDetailVM {
  std::string EntryId;
  int CropId = 0;
  std::string CropName;
  std::string ProtocolName;
  int AtlasIndex = 0;
  bool IsUnlocked = false;
  std::string DisplayName;
  std::string Description;
  int64_t FirstUnlockTimestamp = 0;
  std::shared_ptr<PlantSkinData> SnapshotSkin;
  E_PlantQuality QualityAtUnlock = E_PlantQuality::Any;
  float PlantScale = 1;
  float TrunkScale = 1;
  float LeafScale = 1;
  float FlowerFruitScale = 1;
  // Null while locked.
  std::shared_ptr<IllustratedPlantStatsSnapshot> StatsSnapshot;
};

class IllustratedQueryService {
 public:
  // By crop id, then GREEN, BLUE, RED, then atlas.
  static std::vector<IllustratedCropGroupVM> BuildListGroups(const IllustratedSaveData* saveData);
  // Null when the id has no definition.
  static std::shared_ptr<IllustratedDetailVM> BuildDetail(std::string_view entryId,
                                                          const IllustratedSaveData* saveData);
  static std::shared_ptr<IllustratedEntrySaveData> TryGetUnlockedEntry(const IllustratedSaveData* saveData,
                                                                       std::string_view entryId);
  static std::string BuildProtocolGroupKey(int cropId, std::string_view protocolName);
  static float ResolveScale(float scale) { return scale > 0 ? scale : 1; }
};

}  // namespace sprout
