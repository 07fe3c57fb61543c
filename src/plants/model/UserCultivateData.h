#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "cultivation/engine/records/PlantV3RunData.h"
#include "plants/model/GrowthOptions.h"
#include "plants/model/GrowthValue.h"
#include "plants/model/PlantGrades.h"
#include "plants/model/PlantSkinData.h"
#include "plants/strategy/PhaseExecutionContext.h"

namespace sprout {

// The plant that the player is growing now.
struct UserCultivateData {
  using OptionMenus = LiteDictionary<GrowthOptionConfig::EType, std::shared_ptr<GrowthOptionMenuData>>;

  // Starts a run of the crop, or of crop 0 when there is no such crop.
  void InitData(int cropId);
  // A negative root means the own crop, and a negative leaf or fruit the root's.
  void SetHybridSources(int rootCropId, int leafCropId, int flowerFruitCropId);

  // Ends the current stage.
  void CommitStage();
  bool NextStage();
  void PrepareStrategies();
  // Whether the last stage lies behind it.
  bool HasFinalStage() const;
  GrowthStage GetGrowthStage() const;

  void InitGrowthOptionsForStage();
  void UpdateGrowthOptionLog(const OptionMenus& menus);
  void SelectAndConfirmStrategy(std::string_view strategyName);
  void SyncStrategyLogToContext();

  // The current stats; all 0 before InitData.
  PlantBaseData PlantAttributes() const { return PhaseContext ? PhaseContext->PlantData : PlantBaseData(); }
  // Those of the settled run, or else of the stats.
  EQualityLevel GetQualityLevel() const;
  float FinalScore() const;
  GrowthValue GetGrowthValue() const;
  // Maturity, growth and health.
  std::tuple<float, float, float> CalculatePlantStats() const;

  int CropId = 0;
  // -1 before the first stage is committed.
  int CurrentStageIndex = 0;
  // The run's total cost, from its settlement on.
  int TotalCost = 0;
  float Scale = 0;
  float TrunkScale = 1;
  float LeafScale = 1;
  float FlowerFruitScale = 1;
  // The option chosen at this stage, or -1.
  LiteDictionary<GrowthOptionConfig::EType, int> GrowthOptionLog;
  // How often each strategy has been confirmed.
  LiteDictionary<std::string, int> StrategyLog;
  std::shared_ptr<sprout::PlantSkinData> PlantSkinData = std::make_shared<sprout::PlantSkinData>();
  bool IsHybridPlant = false;
  int HybridRootCropId = 0;
  int HybridLeafCropId = 0;
  int HybridFlowerFruitCropId = 0;
  std::vector<float> Compatibilities;
  std::shared_ptr<PhaseExecutionContext> PhaseContext;
  // Null when there is no run.
  std::shared_ptr<PlantV3RunData> V3RunData;
  OptionMenus GrowthOptionMenuDatas;

  FIELDS(UserCultivateData, CropId, CurrentStageIndex, TotalCost, Scale, TrunkScale, LeafScale, FlowerFruitScale,
         GrowthOptionLog, StrategyLog, (PlantSkinData, QJsonNotNull), IsHybridPlant, HybridRootCropId, HybridLeafCropId,
         HybridFlowerFruitCropId, Compatibilities, PhaseContext, V3RunData, GrowthOptionMenuDatas)
};

}  // namespace sprout
