/*
 * Turns the round's three card stats into a throw-away plant record and draws it under plantRoot.
 * A build step fills the record with five stats, a strategy name and organ counts, and leaves it
 * in _previewCultivate, the only place DrawPreview reads from. So a render method builds first,
 * then draws. Scales and counts are resolved from the same stats and multiplier, which keeps size
 * and organs in step. The maturity and hybrid renders dereference _config, so it must be loaded
 * before they run.
 */
#include <algorithm>

#include "cultivation/engine/rules/PlantV3EnumUtility.h"
#include "cultivation/screens/guide/CardPanel.h"
#include "plants/appearance/RenderSystem.h"
#include "plants/appearance/factory/PlantDataFactory.h"
#include "plants/model/UserCultivateData.h"
#include "plants/model/crops/PlantsDataManager.h"

namespace sprout {

// The preview plant of the card-shape guide: a throw-away record, drawn at the quality and size that the round earns.
namespace {

constexpr std::string_view EvolutionFeedback = "完全进化！！";
constexpr std::string_view HybridFeedback = "杂交植物！";
constexpr float HybridMinimumOverallScale = 0.8f;

// The five stats from the three: Appearance and Storage from the root, Taste and Quality from the fruit, Nutrition from
// the leaves.
PlantBaseData FiveStatsOf(const PlantV3Data* stats, float v) {
  // Seedlings come without stats and get a default record. Otherwise the multiplier goes into each
  // stat: Root 5, Leaf 2 and Fruit 3 at v = 6 give Appearance and Storage 30, Taste and Quality
  // 18, Nutrition 12.
  if (!stats) return {};
  const float root = float(stats->Root) * v;
  const float leaf = float(stats->Leaf) * v;
  const float fruit = float(stats->Fruit) * v;
  return {.Appearance = root, .Taste = fruit, .Quality = fruit, .Storage = root, .Nutrition = leaf};
}

CountOverride CountsOf(const PlantV3VisualScaleResult& scale) {
  return {.BranchCount = scale.BranchCount,
          .LeafCount = scale.LeafCount,
          .FlowerCount = scale.FlowerCount,
          .FruitCount = scale.FruitCount};
}

E_PlantQuality QualityOfRank(PlantV3Rank rank) {
  switch (rank) {
    case PlantV3Rank::C:
      return E_PlantQuality::C;
    case PlantV3Rank::B:
      return E_PlantQuality::B;
    case PlantV3Rank::A:
      return E_PlantQuality::A;
    case PlantV3Rank::S:
      return E_PlantQuality::S;
    // D and any rank not listed above end up here, so a new rank shows as D until it gets its own
    // case.
    default:
      return E_PlantQuality::D;
  }
}

}  // namespace

// Returns the same object that it stores in _previewCultivate, so what a caller writes to the
// result afterwards, such as the scales, is still seen by the next DrawPreview.
std::shared_ptr<UserCultivateData> CardPanel::BuildPreviewCultivate(E_GrowthStage stage, const PlantV3Data* stats,
                                                                    float v, bool forceEvolution) {
  PlantBaseData five = FiveStatsOf(stats, v);
  // Only the five stats in the context are raised to S. The organ counts below still come from the
  // unraised `stats`.
  if (forceEvolution) five = EnsureLegacySQuality(five, SQualityMinimum());
  auto record = std::make_shared<UserCultivateData>();
  record->CropId = GuidePlantId;
  record->CurrentStageIndex = int(stage);
  record->PlantSkinData = std::make_shared<PlantSkinData>();
  record->PhaseContext = std::make_shared<PhaseExecutionContext>(five);
  PhaseExecutionContext& context = *record->PhaseContext;
  context.CurrentStrategyName = std::string(PlantV3EnumUtility::ToLegacyColor(ProtocolType::Natural));
  // Only the evolution round evolves the plant, with the chosen protocol's look; the rounds before it show the plain
  // plant that their cards grow.
  if (forceEvolution) {
    context.CurrentStrategyName = std::string(PlantV3EnumUtility::ToLegacyColor(_currentEvolutionProtocol));
    // Chances of exactly 0 and 1 leave nothing in between, and the atlas index is the one already
    // chosen for the round. All of it has to be in the context before PlantDataFactory::Apply gets
    // the record.
    context.PartialEvolutionProbability = 0;
    context.GlobalEvolutionProbability = 1;
    context.EvolutionAtlasIndex = _currentEvolutionAtlasIndex;
    context.HasLockedEvolutionAtlasIndex = true;
  }
  CountOverride counts;
  // Without stats, or with a total of zero, the counts stay at their defaults and _config is not
  // touched, so a seedling can be built before the config is there.
  if (stats && stats->TotalStats() > 0) {
    counts = CountsOf(PlantV3VisualScaleResolver::ResolveMaturityScale(*_config, GuideGrowthConfig(), *stats, v));
  }
  PlantDataFactory::Apply(*record, stage == E_GrowthStage::Seedling ? SeedNormalized : MaturityNormalized, counts);
  _previewCultivate = record;
  return record;
}

void CardPanel::DrawPreview(E_GrowthStage stage, E_PlantQuality quality) {
  if (!plantRoot || !_previewCultivate) return;
  // The earlier drawing sits under the same root and is cleared first, or the new plant would be
  // added to it.
  RenderSystem::ClearUI(plantRoot);
  const UserCultivateData& record = *_previewCultivate;
  RenderSystem::Instance()->RenderSnapshotToUI(*record.PlantSkinData, GuidePlantId, plantRoot, stage, quality,
                                               PreviewScale, record.Scale, record.TrunkScale, record.LeafScale,
                                               record.FlowerFruitScale);
}

void CardPanel::RenderSeedling() {
  BuildPreviewCultivate(E_GrowthStage::Seedling, nullptr, 0, false);
  DrawPreview(E_GrowthStage::Seedling, E_PlantQuality::D);
}

void CardPanel::RenderMaturityForRound(int roundIndex) {
  const bool forced = roundIndex == EvolutionRoundIndex;
  // The evolution round counts each card stat ten times as much as the others: a Root of 5 becomes
  // 300 instead of 30.
  const float v = forced ? 60.0f : BaseVisualMultiplier;
  const std::shared_ptr<UserCultivateData> record =
      BuildPreviewCultivate(E_GrowthStage::Maturity, &_currentRoundData, v, forced);
  // Resolved with the same stats and multiplier as the counts inside BuildPreviewCultivate, which
  // hands back the record but not the scale result.
  PlantV3VisualScaleResult scale =
      PlantV3VisualScaleResolver::ResolveMaturityScale(*_config, GuideGrowthConfig(), _currentRoundData, v);
  // Rounds count from 0, so this remembers the second round, the one just before the evolution.
  // The evolved plant then takes the larger value of each scale and doesn't shrink between the
  // two: 1.2 before and 1.0 now gives 1.2. If round 1 was not rendered, the flag is false and the
  // resolved scale stands.
  if (roundIndex == 1) {
    _roundOneScale = scale;
    _hasRoundOneScale = true;
  }
  if (forced && _hasRoundOneScale) {
    scale.OverallScale = std::max(scale.OverallScale, _roundOneScale.OverallScale);
    scale.TrunkScale = std::max(scale.TrunkScale, _roundOneScale.TrunkScale);
    scale.LeafScale = std::max(scale.LeafScale, _roundOneScale.LeafScale);
    scale.FlowerFruitScale = std::max(scale.FlowerFruitScale, _roundOneScale.FlowerFruitScale);
  }
  record->Scale = scale.OverallScale;
  record->TrunkScale = scale.TrunkScale;
  record->LeafScale = scale.LeafScale;
  record->FlowerFruitScale = scale.FlowerFruitScale;
  // A plain round is drawn at the quality its rank earned; the evolution round is drawn at S
  // whatever the rank says.
  if (!forced) {
    DrawPreview(E_GrowthStage::Maturity, QualityOfRank(scale.PlantRank));
    return;
  }
  DrawPreview(E_GrowthStage::Maturity, E_PlantQuality::S);
  PlayPreviewFeedback(EvolutionFeedback);
}

void CardPanel::RenderHybrid() {
  const PlantV3Data stats = _currentRoundData;
  const PlantBaseData five = EnsureLegacySQuality(FiveStatsOf(&stats, EvolutionVisualMultiplier), SQualityMinimum());
  auto record = std::make_shared<UserCultivateData>();
  record->CropId = GuidePlantId;
  record->CurrentStageIndex = int(E_GrowthStage::Maturity);
  record->PlantSkinData = std::make_shared<PlantSkinData>();
  record->PhaseContext = std::make_shared<PhaseExecutionContext>(five);
  record->PhaseContext->CurrentStrategyName = std::string(PlantV3EnumUtility::ToLegacyColor(ProtocolType::Natural));
  // This record is built here and not by BuildPreviewCultivate because the hybrid sources must be
  // on it before PlantDataFactory::Apply runs. The guide plant fills the first two sources and the
  // hybrid fruit plant the third.
  record->SetHybridSources(GuidePlantId, GuidePlantId, GuideHybridFruitPlantId);
  const PlantV3VisualScaleResult scale =
      PlantV3VisualScaleResolver::ResolveMaturityScale(*_config, GuideGrowthConfig(), stats, EvolutionVisualMultiplier);
  // Only the overall scale has a floor: 0.5 is drawn at 0.8, while 1.3 stays as it is. The trunk,
  // leaf and fruit scales are taken as resolved.
  record->Scale = std::max(scale.OverallScale, HybridMinimumOverallScale);
  record->TrunkScale = scale.TrunkScale;
  record->LeafScale = scale.LeafScale;
  record->FlowerFruitScale = scale.FlowerFruitScale;
  PlantDataFactory::Apply(*record, MaturityNormalized, CountsOf(scale));
  _previewCultivate = record;
  DrawPreview(E_GrowthStage::Maturity, E_PlantQuality::S);
  PlayPreviewFeedback(HybridFeedback);
}

}  // namespace sprout
