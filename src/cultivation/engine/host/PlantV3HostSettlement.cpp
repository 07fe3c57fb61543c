/*
 * Settles a run in one pass: fixes the score, resolves the evolution, the visual scale, the
 * rewards and the final five stats, then writes them to the cultivate record and pays. The steps
 * of ExecuteSettlement build on each other through the run's fields, so their order matters:
 * FixScore replaces the current stats and gives the multiplier that the scale and the final stats
 * use later. What reaches the account, the quests and the ranking waits for CommitSettlement at
 * the end. A forced quality or snapshot on the run takes the place of the grown values.
 */
#include <algorithm>

#include "cultivation/engine/host/PlantV3Host.h"
#include "cultivation/engine/rules/PlantV3Calculator.h"
#include "cultivation/engine/settlement/PlantV3DimGenerator.h"
#include "cultivation/engine/settlement/PlantV3ResultUtility.h"
#include "cultivation/engine/settlement/PlantV3RewardResolver.h"
#include "cultivation/engine/settlement/PlantV3VisualScaleResolver.h"
#include "cultivation/engine/settlement/RunEvolution.h"
#include "engine/core/Numbers.h"
#include "game/startup/account/Account.h"
#include "game/startup/assets/GameConstConfig.h"
#include "institute/ranking/RankingService.h"
#include "institute/research/ResearchInstituteData.h"
#include "plants/model/UserCultivateData.h"
#include "plants/model/crops/PlantsDataManager.h"
#include "plants/strategy/MvpGameGlobalConfig.h"
#include "story/quests/DailyQuestVarKeys.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

// The least total of that rank, or for D the greatest.
int ForcedTotal(const RankThresholdConfig& thresholds, PlantV3Rank rank) {
  if (rank == PlantV3Rank::C) return thresholds.C;
  if (rank == PlantV3Rank::B) return thresholds.B;
  if (rank == PlantV3Rank::A) return thresholds.A;
  // With the C threshold at 60, D gets 59; a threshold of zero still gives 0 and not -1.
  return rank == PlantV3Rank::S ? thresholds.S : std::max(thresholds.C - 1, 0);
}

void ForceStats(PlantV3Data& stats, const EconomyConfig& economy, PlantV3Rank rank) {
  const int total = ForcedTotal(economy.rankThresholds, rank);
  // Fruit takes what the division leaves: a total of 100 gives 33, 33 and 34.
  stats.Root = stats.Leaf = total / 3;
  stats.Fruit = total - stats.Root - stats.Leaf;
  stats.Clamp(economy.statCap);
}

// Gives 0 when the constants, their global part or the level's entry is absent, so that callers
// need no check.
int LeastFiveDimTotal(EQualityLevel level) {
  const std::shared_ptr<GameConstConfig> constants = GameConstConfig::Instance();
  if (!constants || !constants->GlobalConfig()) return 0;
  const QualityConfig* quality = constants->GlobalConfig()->GetQualityConfig(level);
  return quality ? quality->minScore : 0;
}

// Five stats, as even as can be, that just make the rank.
PlantBaseData BalancedPreset(PlantV3Rank rank) {
  const EQualityLevel level = PlantV3ResultUtility::ToLegacyQuality(rank);
  // D aims one below the minimum of C; if that minimum is 0, the outer max keeps the total from
  // going negative.
  const int total =
      std::max(0, level == EQualityLevel::D ? LeastFiveDimTotal(EQualityLevel::C) - 1 : LeastFiveDimTotal(level));
  PlantBaseData stats;
  for (int index = 0; index < PlantBaseData::StatCount; ++index) {
    // The remainder goes to the first stats, one each: with five stats, a total of 52 gives 11,
    // 11, 10, 10, 10.
    const int share = total / PlantBaseData::StatCount + (index < total % PlantBaseData::StatCount ? 1 : 0);
    stats.SetValueByIndex(index, float(share));
  }
  return stats;
}

PlantBaseData FinalFiveDims(const PlantV3RunData& run, const PlantV3ConfigData& config, float multiplier) {
  // A forced snapshot beats a forced quality, and both beat generation from the stats and the
  // stable seed.
  if (run.HasForcedFinalSnapshot) return run.ForcedFinalSnapshot;
  if (run.HasForcedFinalQuality) return BalancedPreset(run.ForcedFinalQuality);
  return PlantV3DimGenerator::Generate(run.CurrentPlantData, run.StableSeed, config, multiplier);
}

// Gives the multiplier that the score was made with.
float FixScore(PlantV3RunData& run, const PlantV3ConfigData& config) {
  // A base total below 1 counts as not set, and is taken from the stats before FinalizeData
  // replaces them.
  if (run.SettlementBaseTotalStats < 1) run.SettlementBaseTotalStats = run.CurrentPlantData.TotalStats();
  run.CurrentPlantData = PlantV3Calculator::FinalizeData(config, run.CurrentPlantData, run.TotalMultiplier());
  if (run.HasForcedFinalQuality) ForceStats(run.CurrentPlantData, config.economy, run.ForcedFinalQuality);

  // The bonus is added after these stats are final, so it raises the score and not the stats. With
  // TotalMultiplier() at 4, a bonus of 0.5 and stats that total 200, the score is 4.5 x 200 = 900.
  run.SettlementSkillMultiplierBonus = PlantV3RewardResolver::ResolveEmberBonus(run);
  run.SkillSnapshot.RunSkillProtocolMultiplierBonus = run.SettlementSkillMultiplierBonus;
  // Forced stats are scored like grown ones, so the shown score is always the base times the shown multiplier.
  const float multiplier = run.TotalMultiplier() + run.SettlementSkillMultiplierBonus;
  run.SettlementDisplayFinalScore = multiplier * float(run.CurrentPlantData.TotalStats());
  return multiplier;
}

void StoreVisualScale(PlantV3RunData& run, const PlantV3VisualScaleResult& visual) {
  run.FinalPlantRank = visual.PlantRank;
  run.FinalRootRank = visual.RootRank;
  run.FinalLeafRank = visual.LeafRank;
  run.FinalFruitRank = visual.FruitRank;
  run.FinalPlantVisualTier = visual.PlantVisualTier;
  run.FinalRootVisualTier = visual.RootVisualTier;
  run.FinalLeafVisualTier = visual.LeafVisualTier;
  run.FinalFruitVisualTier = visual.FruitVisualTier;
  run.FinalVisualScore = visual.FinalScore;
  run.FinalRootVisualScore = visual.RootVisualScore;
  run.FinalLeafVisualScore = visual.LeafVisualScore;
  run.FinalFruitVisualScore = visual.FruitVisualScore;
  run.FinalOverallScale = visual.OverallScale;
  run.FinalTrunkScale = visual.TrunkScale;
  run.FinalLeafScale = visual.LeafScale;
  run.FinalFlowerFruitScale = visual.FlowerFruitScale;
  run.FinalBranchCount = visual.BranchCount;
  run.FinalLeafCount = visual.LeafCount;
  run.FinalFlowerCount = visual.FlowerCount;
  run.FinalFruitCount = visual.FruitCount;
  // ApplyFinalVisualScaleToCultivateData does nothing until this is set.
  run.HasFinalVisualScale = true;
  run.HasFinalVisualCount = true;
}

void RecordBestScore(float finalScore) {
  // A negative score is recorded as 0, and the ranking is synced for a new best above 0.
  const int score = RoundToInt(std::max(finalScore, 0.0f));
  const bool isBest =
      Account::Instance()->AccountGameData->ResearchInstituteData->TryRecordPlantV3BestFinalScore(score);
  if (isBest && score > 0) RankingService::Instance()->SyncCurrentScoreAsync(RankingBoardType::HighScore);
}

void Pay(int eventCode, int total) {
  if (total > 0) EventManager::Instance()->SendEvent(eventCode, total, false);
}

}  // namespace

bool PlantV3Host::ExecuteSettlement() {
  // A run already in Submit answers true and skips the work, so a repeated call pays nothing
  // twice. Other phases answer false.
  if (Phase() != PlantV3Phase::Settlement) return Phase() == PlantV3Phase::Submit;
  PlantV3RunData& run = Run();
  const PlantV3ConfigData& config = *Config();
  // A copy of the stats before FixScore replaces them; the pre-settlement snapshot further down is
  // made from it and not from the finished stats.
  const PlantV3Data source = run.CurrentPlantData;
  const float multiplier = FixScore(run, config);
  ResolveEvolution();

  // A crop without plant data gives null for the plant and its growth override, and both are
  // passed on as null.
  const std::shared_ptr<PlantConfig> plant = PlantsDataManager::Instance()->GetPlantData(_cultivateData->CropId);
  const PlantGrowthConfig* growth = plant ? plant->growthOverride.get() : nullptr;
  StoreVisualScale(run,
                   PlantV3VisualScaleResolver::ResolveMaturityScale(config, growth, run.CurrentPlantData, multiplier));
  PlantV3RewardResolver::ResolveSettlementRewards(run, config);
  run.FinalEvolutionAtlasIndex =
      RunEvolution::ResolveFinalEvolutionAtlasIndex(run, _cultivateData->CropId, plant.get());
  run.PreSettlementFiveDimSnapshot =
      PlantV3DimGenerator::Generate(source, run.InitialFiveDimSnapshot, run.StableSeed, config, run.TotalMultiplier());
  run.FinalFiveDimSnapshot = FinalFiveDims(run, config, multiplier);

  ApplyFinalVisualScaleToCultivateData();
  _submitAdapter.Apply(*_cultivateData, run);
  CommitSettlement();
  return true;
}

// The chip is asked first, because its chance bonus is an input of the resolver.
void PlantV3Host::ResolveEvolution() const {
  PlantV3ProtocolChipContext chip{.ProtocolResult = Run().ProtocolResult,
                                  .Action = PlantV3ProtocolFeedbackAction::Stand};
  TriggerChip(Run().SelectedProtocol, PlantV3ProtocolChipTriggerType::BeforeFinalEvolutionResolve, chip);
  RunEvolution::ResolveFinalEvolutionState(Run(), *Config(), chip.EvolutionChanceBonus);
}

// All that reaches beyond the run. It is in Submit by now, so none of this can happen twice.
void PlantV3Host::CommitSettlement() {
  const std::shared_ptr<const PlantV3RunData> run = RunData();
  Pay(GameEventCode::AddGold, run->SettlementExtraGoldReward);
  Pay(GameEventCode::AddRP, run->SettlementResearchReward);
  // The streaks are kept aside here and reach the achievements through
  // FlushPendingSettlementAchievements.
  _pendingSettlementAchievementProgressData = PlantV3SkillRuntime::CommitSettlementProgress(*run, *Config());

  CountDaily(DailyQuestVarKeys::RunSubmit);
  // The ranks count downwards too: an S adds to all three keys, an A to the last two, a B to the
  // last.
  if (run->FinalPlantRank >= PlantV3Rank::S) CountDaily(DailyQuestVarKeys::ResultRankS);
  if (run->FinalPlantRank >= PlantV3Rank::A) CountDaily(DailyQuestVarKeys::ResultRankGEA);
  if (run->FinalPlantRank >= PlantV3Rank::B) CountDaily(DailyQuestVarKeys::ResultRankGEB);
  RecordBestScore(run->SettlementDisplayFinalScore);
  RefreshSkillSnapshot();
  SaveAtStageBoundary();
}

void PlantV3Host::SyncFinalEvolutionStateFromRenderedPlant() {
  if (_cultivateData) RunEvolution::SyncFromRenderedPlant(*_cultivateData);
}

void PlantV3Host::ApplyFinalVisualScaleToCultivateData() {
  if (!RunData() || !Run().HasFinalVisualScale) return;
  _cultivateData->Scale = Run().FinalOverallScale;
  _cultivateData->TrunkScale = Run().FinalTrunkScale;
  _cultivateData->LeafScale = Run().FinalLeafScale;
  _cultivateData->FlowerFruitScale = Run().FinalFlowerFruitScale;
}

}  // namespace sprout
