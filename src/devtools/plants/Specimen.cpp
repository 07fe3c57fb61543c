/*
 * Turns an order for a plant into cultivation data. Sow sets up crop, stats and evolution, Grow
 * applies the grade at the plant's current stage, and Raise repeats this up to the ordered stage.
 * AllCrops and NameOfPlant serve the sheets and the greenhouse.
 */
#include "devtools/plants/Specimen.h"

#include "framework/tables/RofManagerConfig.h"
#include "game/startup/assets/AssetManager.h"
#include "plants/appearance/RenderSystem.h"
#include "plants/appearance/factory/PlantDataFactory.h"
#include "plants/model/crops/PlantsDataManager.h"

namespace sprout {
namespace {

// Well within the scores of each grade's pictures, from D to S.
constexpr float GradeScores[] = {0.2f, 0.3f, 0.4f, 0.5f, 0.7f};

}  // namespace

float Specimen::Score() const {
  return GradeScores[int(PlantGrowthConfig::ToGrowthQuality(Grade))];
}

UserCultivateData Specimen::Sow() const {
  UserCultivateData plant;
  plant.CropId = CropId;
  plant.SetHybridSources(CropId, LeafCropId, FruitCropId);
  // All five stats get the same value, the score's share of FullStat: a score of 0.5 gives half of
  // it each.
  const PlantBaseData stats = PlantBaseData{1, 1, 1, 1, 1} * (Score() * RenderSystem::FullStat);
  plant.PhaseContext = std::make_shared<PhaseExecutionContext>(stats);
  if (!Protocol.empty()) {
    plant.PhaseContext->CurrentStrategyName = Protocol;
    plant.PhaseContext->GlobalEvolutionProbability = 1;
    plant.PhaseContext->EvolutionAtlasIndex = AtlasIndex;
    plant.PhaseContext->HasLockedEvolutionAtlasIndex = true;
  }
  Grow(plant);
  return plant;
}

void Specimen::Grow(UserCultivateData& plant) const {
  PlantDataFactory::ApplyAtGrade(plant, Grade, Score());
}

UserCultivateData Specimen::Raise() const {
  UserCultivateData plant = Sow();
  // Sow has already grown the first stage, so the index rises before each Grow. From 0 to an
  // ordered 3, this applies 1, 2 and 3 without leaving one out.
  while (plant.CurrentStageIndex < int(Stage)) {
    ++plant.CurrentStageIndex;
    Grow(plant);
  }
  return plant;
}

std::vector<std::shared_ptr<PlantConfig>> AllCrops() {
  auto crops = AssetManager::Instance()->LoadAssets<PlantConfig>(PlantsDataManager::ConfigPath);
  if (!crops) return {};
  // SowNextCrop searches this order by id.
  std::ranges::sort(*crops, {}, &PlantConfig::plantID);
  return *crops;
}

std::string NameOfPlant(const UserCultivateData& plant) {
  const std::shared_ptr<PlantConfig> config = PlantsDataManager::Instance()->GetPlantData(plant.CropId);
  const RofCropsRow* crop = RofManagerConfig::Instance()->RofCropsTable()->GetDataByID(plant.CropId);
  // A crop without a row in the table falls back on the name in its config.
  return config->GetFinalPlantName(&plant, crop ? crop->Name : config->Name());
}

}  // namespace sprout
