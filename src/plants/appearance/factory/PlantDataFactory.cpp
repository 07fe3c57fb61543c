/*
 * Turns a cultivation record into targets and has a PlantGrower bring the skin up to them. The
 * order matters: the root must stand before evolution is judged, evolution must be settled before
 * fruits grow, and the root's own evolved look comes last. Competitors take the same path through
 * a temporary record, of which only the skin and the atlas index survive.
 */
#include "plants/appearance/factory/PlantDataFactory.h"

#include "engine/core/Log.h"
#include "plants/appearance/factory/PlantGrower.h"
#include "plants/model/UserCultivateData.h"
#include "plants/model/crops/PlantsDataManager.h"

namespace sprout {
namespace {

constexpr float CompetitorStat = 9999;
constexpr float CompetitorPartialProbability = 0.6f;

void TakeScales(UserCultivateData& user, const GrowthResult& targets) {
  user.Scale = targets.OverallScale;
  user.LeafScale = targets.LeafScale;
  user.FlowerFruitScale = targets.FlowerFruitScale;
}

}  // namespace

void PlantDataFactory::Apply(UserCultivateData& user, float normalized01, CountOverride countOverride) {
  ApplyAtGrade(user, user.GetQualityLevel(), normalized01, countOverride);
}

void PlantDataFactory::ApplyAtGrade(UserCultivateData& user, EQualityLevel grade, float normalized01,
                                    CountOverride countOverride) {
  const std::shared_ptr<PlantConfig> config = PlantsDataManager::Instance()->GetPlantData(user.CropId);
  if (!config) return;
  if (!config->growthOverride) return Log::Error("[PlantDataFactory] Crop {} has no growth rules", user.CropId);

  PlantSkinData& skin = *user.PlantSkinData;
  // A stage index out of range is pulled to the nearest end, so 99 counts as maturity.
  const auto stage = E_GrowthStage(Clamp(user.CurrentStageIndex, 0, int(E_GrowthStage::Maturity)));
  const PartSources sources = PartSources::InitializeHybridResourceConfigs(user, config);
  // The grower keeps references to the configuration, the sources and the skin, so all of them
  // must outlive it.
  PlantGrower grower(*config, sources, skin, stage,
                     PlantGrowthConfig::PlantQualityFromNormalized(Clamp01(normalized01)));
  GrowthResult targets = config->growthOverride->GetTargetGrowthData(MapStage(stage), grade);
  // Done before the early return, so that a seedling gets its rolled scales too.
  TakeScales(user, targets);
  if (stage == E_GrowthStage::Seedling) return grower.ResetToSeedOnly();

  grower.EnsureRootOnly();
  targets = ApplyCountOverride(targets, countOverride);
  // Comes after the override, so it wins: at grade C, an override of 5 fruits still ends as 0.
  if (stage == E_GrowthStage::Maturity && grade <= EQualityLevel::C) targets.FruitCount = 0;
  // Without a context the grower's evolution stays disabled, and the plant grows with ordinary
  // looks.
  if (user.PhaseContext) grower.BeginEvolution(*user.PhaseContext);
  grower.ApplyStageClosedLoop(targets);
  grower.TryApplyProtocolToRootIfLettuce();
}

std::shared_ptr<PlantSkinData> PlantDataFactory::CreateCompetitorSkin(int cropId, EPlantMutationTier mutationTier,
                                                                      float normalizedAvg,
                                                                      std::string_view protocolName, int& atlasIndex) {
  UserCultivateData plant;
  plant.CropId = cropId;
  plant.CurrentStageIndex = int(E_GrowthStage::Maturity);
  // The context must be filled in before Apply, which reads the chances while it grows the plant.
  // The normal tier sets neither chance.
  plant.PhaseContext = std::make_shared<PhaseExecutionContext>(PlantBaseData{1, 1, 1, 1, 1} * CompetitorStat);
  PhaseExecutionContext& context = *plant.PhaseContext;
  context.CurrentStrategyName = protocolName;
  if (mutationTier == EPlantMutationTier::Partial) context.PartialEvolutionProbability = CompetitorPartialProbability;
  if (mutationTier == EPlantMutationTier::Global) context.GlobalEvolutionProbability = 1;
  Apply(plant, normalizedAvg);
  // Read only now, since the growth itself chooses the atlas.
  atlasIndex = context.EvolutionAtlasIndex;
  return plant.PlantSkinData;
}

GrowthStage PlantDataFactory::MapStage(E_GrowthStage stage) {
  const bool isYoung = stage >= E_GrowthStage::Seedling && stage <= E_GrowthStage::Growth;
  // The growth rules number the young stages one lower than E_GrowthStage does. Any value outside
  // that range is treated as maturity.
  return isYoung ? GrowthStage(int(stage) - 1) : GrowthStage::Maturity;
}

GrowthResult PlantDataFactory::ApplyCountOverride(GrowthResult targets, CountOverride countOverride) {
  // Zero is a real override: with 6 leaves rolled, a LeafCount of 0 leaves none, while -1 keeps
  // the 6.
  if (countOverride.HasBranchCount()) targets.BranchCount = countOverride.BranchCount;
  if (countOverride.HasLeafCount()) targets.LeafCount = countOverride.LeafCount;
  if (countOverride.HasFlowerCount()) targets.FlowerCount = countOverride.FlowerCount;
  if (countOverride.HasFruitCount()) targets.FruitCount = countOverride.FruitCount;
  return targets;
}

}  // namespace sprout
