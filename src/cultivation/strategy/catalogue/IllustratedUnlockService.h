#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cultivation/strategy/catalogue/IllustratedSaveData.h"
#include "plants/model/PlantGrades.h"

namespace sprout {

struct UserCultivateData;
struct PlantBaseData;

// The facts of one finished run that recording it needs.
struct IllustratedUnlockContext {
  int CropId = 0;
  std::string CropName;
  // "GREEN", "BLUE" or "RED".
  std::string ProtocolName;
  int AtlasIndex = 0;
  bool IsGlobalEvolution = false;
  bool IsPartialEvolution = false;
  bool IsHybridPlant = false;
  E_PlantQuality Quality = E_PlantQuality::Any;
  float PlantScale = 1;
  float TrunkScale = 1;
  float LeafScale = 1;
  float FlowerFruitScale = 1;
  // The run's own skin.
  std::shared_ptr<PlantSkinData> CurrentSkin;
  std::shared_ptr<IllustratedPlantStatsSnapshot> StatsSnapshot;
};

class PlantSkinDataCloneUtility {
 public:
  // A skin of its own with copies of the source's nodes, in their order; empty for no source.
  static std::shared_ptr<PlantSkinData> Clone(const PlantSkinData* source);
};

class IllustratedQualityExtensions {
 public:
  // D to S keep their numbers; anything else is Any.
  static E_PlantQuality ToPlantQuality(EQualityLevel level);
};

// Records a run's global evolution in the catalogue, or a hybrid's mark, and saves at once.
class IllustratedUnlockService {
 public:
  // True only when a new entry was recorded.
  static bool TryUnlockByCultivateResult(const UserCultivateData* run);
  // True only the first time a hybrid shows a global evolution that is not yet recorded.
  static bool TryMarkHybridGlobalEvolutionAppearanceShown(const UserCultivateData* run);
  // Whether the run's global evolution is defined and not yet recorded, hybrid or not. Changes nothing.
  static bool IsFirstGlobalEvolutionAppearance(const UserCultivateData* run);
  static bool IsFirstGlobalEvolutionAppearance(const IllustratedUnlockContext* context);

  static std::optional<IllustratedUnlockContext> TryBuildUnlockContext(const UserCultivateData* run);
  static bool TryUnlock(const IllustratedUnlockContext* context);
  // Gives the entry's id when the appearance is valid and defined, whether or not it is recorded.
  static bool TryResolveFirstGlobalEvolutionEntryId(const IllustratedUnlockContext* context, std::string& entryId);
  static bool IsUnlockContextValid(const IllustratedUnlockContext* context);
  static bool IsGlobalEvolutionAppearanceContextValid(const IllustratedUnlockContext* context);

  // Unix seconds of the trusted clock's local time, or of the device's before that clock has started.
  static int64_t ResolveNowTimestamp();
  // "GREEN", "BLUE" or "RED" in any case; nothing otherwise.
  static std::optional<std::string> NormalizeProtocolName(std::string_view name);
  static std::string ResolveCropName(int cropId);
  static std::shared_ptr<IllustratedPlantStatsSnapshot> BuildStatsSnapshot(const PlantBaseData& stats);
  static std::shared_ptr<IllustratedPlantStatsSnapshot> CloneStatsSnapshot(const IllustratedPlantStatsSnapshot* stats);
};

}  // namespace sprout
