/*
 * Settles finished protocol runs and checks what comes out: card points, the final score,
 * evolution, rewards, the five plant stats and the visual scales. The first tests drive the host,
 * where HandleProtocolCompletion applies the award cards and ExecuteSettlement then writes the run
 * into the saved record. The later ones mostly call the single resolvers on a hand-built run or
 * configuration, so their numbers can be followed without playing a run. Resolvers write their
 * results back into the run they are given, so the order of calls within a test matters wherever a
 * run is reused.
 */
#include <set>

#include <gmock/gmock.h>

#include "cultivation/engine/settlement/PlantV3DimGenerator.h"
#include "cultivation/engine/settlement/PlantV3ResultUtility.h"
#include "cultivation/engine/settlement/PlantV3RewardResolver.h"
#include "cultivation/engine/settlement/PlantV3VisualScaleResolver.h"
#include "cultivation/engine/settlement/RunEvolution.h"
#include "framework/json/QJsonUtility.h"
#include "game/startup/assets/GameConstConfig.h"
#include "institute/research/ResearchInstituteData.h"
#include "plants/model/crops/PlantsDataManager.h"
#include "plants/skills/SkillData.h"
#include "plants/strategy/MvpGameGlobalConfig.h"
#include "support/LogCheck.h"
#include "support/RunTest.h"

namespace sprout {
namespace {

using QJsonUtility::ToJson;
using SettlementTest = RunTest;

// The card starts face down, so that a test can tell whether settlement has turned it over.
PlantV3Card AwardCard(int id, CardSuit suit, int points) {
  PlantV3Card card;
  card.CardId = id;
  card.Suit = suit;
  card.Points = points;
  card.SetFaceUp(false);
  return card;
}

// Builds a finished, won result that owns its award cards. The caller gets a shared pointer and
// may still alter the result later, as the reward test does when it sets Lost.
PlantV3Host::Result WinWith(ProtocolType protocolType, std::vector<PlantV3Card> cards) {
  return std::make_shared<ProtocolResult>(
      ProtocolResult{.ProtocolType = protocolType, .Won = true, .Finished = true, .AwardCards = std::move(cards)});
}

// Returns a configuration by value, so a test can change thresholds or jitter in its own copy
// without affecting the next test.
PlantV3ConfigData DefaultConfig() {
  return PlantV3ConfigData().Clone();
}

TEST_F(SettlementTest, CardsAreBoostedByTheCritAndThenByTheChip) {
  BeginProtocol(ProtocolType::Extreme, 1, "chip_common_leaf_boost");
  // Fruit starts one below the cap, so that the share of the wild card runs into the cap and the
  // clamp becomes visible.
  Run().CurrentPlantData = {.Fruit = Host.Config()->economy.statCap - 1};
  // A chance of 1 makes the crit certain, which keeps the expected points free of luck.
  Run().SkillSnapshot.RunCritChance = 1;
  Run().SkillSnapshot.RunCritBonusPct = 0.5f;
  Host.HandleProtocolCompletion(
      WinWith(ProtocolType::Extreme, {AwardCard(1, CardSuit::Leaf, 2), AwardCard(2, CardSuit::Wild, 7)}));

  const auto& entries = Run().SettlementCardResolveEntries;
  ASSERT_EQ(entries.size(), 2u);
  // The crit adds half of the 2 points, which is 1, and the chip then adds 1.5 to the 3 reached so
  // far. The sum of 4.5 is applied as 4 points.
  EXPECT_EQ(entries[0].SkillText, "底数+1 底数+1.5");
  EXPECT_EQ(entries[0].SourceSkillKey, "chip_common_leaf_boost");
  EXPECT_EQ(entries[0].SkillValue, 1);
  EXPECT_EQ(entries[0].AppliedPoints, 4);
  // The chip boosts leaf cards only, so the wild card gets just the crit: 7 + 3.5 = 10.5, applied
  // as 10.
  EXPECT_EQ(entries[1].SourceSkillKey, "extreme_lv6_crit");
  EXPECT_EQ(entries[1].AppliedPoints, 10);
  // The wild card's 10 points are spread over the three stats. Root gets 3, Leaf gets 3 on top of
  // the leaf card's 4, and Fruit stops at the cap.
  EXPECT_EQ(Run().CurrentPlantData, (PlantV3Data{.Root = 3, .Leaf = 7, .Fruit = Host.Config()->economy.statCap}));
  EXPECT_TRUE(Run().ProtocolResult->AwardCards[0].IsOpen());
}

TEST_F(SettlementTest, FertilizerIsDrawnSuitFirstInItsOwnOrder) {
  BeginProtocol(ProtocolType::Natural, 9, "chip_natural_laser");
  // The copy has to be taken before the completion, which draws from the run's own deck. Both then
  // hold the same random state, and the copy can replay the draws.
  PlantV3CardDeck deck = Run().CardDeck;
  Host.HandleProtocolCompletion(WinWith(ProtocolType::Natural, {}));
  ASSERT_EQ(Run().ProtocolResult->AwardCards.size(), 3u);
  for (const PlantV3Card& card : Run().ProtocolResult->AwardCards) {
    // The suit must be drawn before the card, because both come from the same random sequence.
    // Swapping the two steps would give other cards from the same deck.
    const auto suit = CardSuit(deck.NextInt(4));
    EXPECT_EQ(ToJson(card), ToJson(deck.CreateRandomCard(true, suit)));
  }
  EXPECT_EQ(Run().TraitMultiplier, 1.5f);
}

TEST_F(SettlementTest, ItWritesTheRunIntoTheRecordOnce) {
  BeginProtocol(ProtocolType::Extreme);
  PlantV3ResolvedResult result;
  // Before settlement there is no result to resolve, even though the record already exists.
  EXPECT_FALSE(PlantV3ResultUtility::TryResolve(*Host.CultivateData(), result));
  Run().CurrentPlantData = {.Root = 100, .Leaf = 50, .Fruit = 50};
  Run().GrowthMultiplier = 1.5f;
  Run().ProtocolMultiplier = 2;
  Run().ExtremeCorrectGuessCount = 3;
  Run().SkillSnapshot.RunEmberMultiplierPct = 0.02f;
  Host.HandleProtocolCompletion(WinWith(ProtocolType::Extreme, {}));
  // This is a reference to the live record, so the checks after ExecuteSettlement see what
  // settlement wrote.
  const UserCultivateData& record = *Host.CultivateData();
  // The stats add up to 200, and 200 x 1.5 x 2 = 600. The ember bonus is not part of this score
  // yet.
  EXPECT_EQ(record.FinalScore(), 600);
  // The five stats are rounded and jittered one by one, so their sum only comes close to the
  // score.
  EXPECT_NEAR(record.PlantAttributes().Sum(), 600, 10);

  ASSERT_TRUE(Host.ExecuteSettlement());
  ASSERT_TRUE(PlantV3ResultUtility::TryResolve(record, result));
  // Three correct guesses at 0.02 add 0.06 to the protocol multiplier before growth is applied:
  // 200 x 1.5 x 2.06 = 618.
  EXPECT_FLOAT_EQ(result.DisplayFinalScore, 618);
  EXPECT_EQ(Saved().ResearchInstituteData->PlantV3BestFinalScore, 618);
  EXPECT_EQ(record.PlantAttributes(), Run().FinalFiveDimSnapshot);
  EXPECT_EQ(record.PhaseContext->CurrentStrategyName, "RED");
  EXPECT_EQ(record.PhaseContext->StrategyUseCounts,
            (OrderedMap<std::string, int>{{"GREEN", 0}, {"BLUE", 0}, {"RED", 1}}));
  EXPECT_EQ(record.TotalCost, Run().TotalCost);
  EXPECT_EQ(record.TrunkScale, Run().FinalTrunkScale);
  EXPECT_GT(Run().FinalFruitCount, 0);

  // Both records are compared as text, so a repeated settlement that changed a single field, such
  // as a use count, would show up. The second call still reports success.
  const std::string saved = ToJson(record) + ToJson(*Saved().SkillTreeData);
  EXPECT_TRUE(Host.ExecuteSettlement());
  EXPECT_EQ(ToJson(record) + ToJson(*Saved().SkillTreeData), saved);
}

TEST_F(SettlementTest, AForcedRankSetsTheStatsAndTheQualityAndIsScoredWithTheRunsMultiplier) {
  for (const float growth : {1.0f, 2.2f}) {
    for (const PlantV3Rank rank : {PlantV3Rank::D, PlantV3Rank::C, PlantV3Rank::B, PlantV3Rank::A, PlantV3Rank::S}) {
      SCOPED_TRACE(testing::Message() << "growth " << growth << ", rank " << int(rank));
      // Settling the same run twice writes nothing new, so each pass has to finish a protocol of
      // its own first.
      FinishProtocol(ProtocolType::Natural);
      Run().GrowthMultiplier = growth;
      Run().ProtocolMultiplier = 1;
      Run().TraitMultiplier = 1;
      Run().HasForcedFinalQuality = true;
      Run().ForcedFinalQuality = rank;
      ASSERT_TRUE(Host.ExecuteSettlement());
      const EQualityLevel quality = PlantV3ResultUtility::ToLegacyQuality(rank);
      // The five stats keep the quality of the forced rank at both growth values. Growth raises
      // the score, not the quality read from these stats.
      EXPECT_EQ(GameConstConfig::Instance()->GlobalConfig()->GetQualityLevel(Run().FinalFiveDimSnapshot.Sum()),
                quality);
      EXPECT_EQ(Run().GrowthMultiplier, growth);
      // The score is what the summary shows it to be: the base times the total multiplier.
      EXPECT_FLOAT_EQ(Run().SettlementDisplayFinalScore, growth * float(Run().CurrentPlantData.TotalStats()));
      // The stats sit on the rank's threshold, so a forced S is always an S, and the others are their rank while the
      // multiplier does not lift them.
      if (growth == 1 || rank == PlantV3Rank::S) {
        EXPECT_EQ(Run().FinalPlantRank, rank);
        EXPECT_EQ(Host.CultivateData()->GetQualityLevel(), quality);
      } else {
        // As an example, stats at the B threshold of 220 score 484 with a growth of 2.2, which is
        // past the 480 needed for S.
        EXPECT_GT(Run().FinalPlantRank, rank);
      }
    }
  }
}

TEST_F(SettlementTest, EvolutionFollowsTheTraitAndTheScore) {
  constexpr int Tries = 4000;
  const PlantV3ConfigData config = DefaultConfig();
  PlantV3RunData run{.SelectedProtocol = ProtocolType::Natural};
  // The same run is settled again and again, so trait, skills and forced mode stay as the last
  // step left them.
  const auto settle = [&](float score, float chipBonus = 0) {
    run.SettlementDisplayFinalScore = score;
    RunEvolution::ResolveFinalEvolutionState(run, config, chipBonus);
  };
  // Repeats the roll and returns the share of tries that ended in global evolution, for chances
  // that a single roll cannot show.
  const auto globalShare = [&](float score, float chipBonus) {
    int count = 0;
    for (int attempt = 0; attempt < Tries; ++attempt) {
      settle(score, chipBonus);
      count += run.FinalGlobalEvolution;
    }
    return double(count) / Tries;
  };

  run.SkillSnapshot.PartialEvolutionChance = 0.25f;
  // The chance from the skill and the one from the chip are added: 0.25 + 0.25 = 0.5. The score
  // lies just under the 5000 that guarantees a fruit.
  settle(4999.9f, 0.25f);
  EXPECT_EQ(run.FinalPartialEvolutionProbability, 0.5f);
  EXPECT_EQ(run.GuaranteedPartialEvolutionFruitCount, 0);
  settle(5000);
  EXPECT_EQ(run.GuaranteedPartialEvolutionFruitCount, 1);
  // The guaranteed fruit alone does not mark the plant as evolved while the run has no trait that
  // matches its protocol.
  EXPECT_FALSE(run.CurrentPlantData.Evolved);

  run.Trait = TraitType::Natural;
  // A chip bonus of 1 makes the roll certain, so these two lines isolate the score limit: 479 is
  // shut out and 480 is let in.
  EXPECT_EQ(globalShare(479, 1), 0);
  EXPECT_EQ(globalShare(480, 1), 1);
  // With 4000 tries the standard deviation of the share is about 0.0056, so the tolerance of 0.02
  // leaves roughly three and a half of them on either side.
  EXPECT_NEAR(globalShare(7500, 0), 0.15, 0.02);

  run.ForcedEvolutionMode = PlantV3GmEvolutionMode::Partial;
  // A forced mode overrides both limits: the score of 0 would otherwise give neither an evolution
  // nor a guaranteed fruit.
  settle(0);
  EXPECT_TRUE(run.FinalPartialEvolution && run.CurrentPlantData.Evolved);
  EXPECT_EQ(run.GuaranteedPartialEvolutionFruitCount, 1);
}

TEST_F(SettlementTest, TheSeedPicksAmongTheAtlasesThatExist) {
  const auto atlas = PlantsDataManager::Instance()->GetPlantData(0)->blueProtocolAtlases.at(0);
  PlantConfig plant;
  // The empty slots 0 and 2 must be skipped, yet the index returned has to count them, because it
  // addresses the full list. That is why 1 and 3 are expected and not 0 and 1.
  plant.blueProtocolAtlases = {nullptr, atlas, nullptr, atlas};
  std::set<int> picked;
  // INT_MIN has no positive counterpart in an int, and a plain remainder of a negative seed would
  // be negative, so the extremes test how the seed becomes an index.
  for (const int seed : {INT_MIN, INT_MAX, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}) {
    PlantV3RunData run{.StableSeed = seed, .SelectedProtocol = ProtocolType::Precision};
    // Without a global evolution the answer is -1, however many atlases the plant has.
    EXPECT_EQ(RunEvolution::ResolveFinalEvolutionAtlasIndex(run, 0, &plant), -1);
    run.FinalGlobalEvolution = true;
    const int index = RunEvolution::ResolveFinalEvolutionAtlasIndex(run, 0, &plant);
    // Asking again must give the same atlas, or a reloaded plant could change its look.
    EXPECT_EQ(RunEvolution::ResolveFinalEvolutionAtlasIndex(run, 0, &plant), index);
    picked.insert(index);
  }
  EXPECT_THAT(picked, testing::ElementsAre(1, 3));
}

TEST_F(SettlementTest, ThePictureHasTheLastWordOnEvolution) {
  FinishProtocol(ProtocolType::Precision);
  Run().ForcedEvolutionMode = PlantV3GmEvolutionMode::Global;
  ASSERT_TRUE(Host.ExecuteSettlement());
  const PhaseExecutionContext& context = *Host.CultivateData()->PhaseContext;
  EXPECT_TRUE(context.IsGlobalEvolution && context.HasLockedEvolutionAtlasIndex);
  // Replaces the one fruit of the plant, since the key stays 1, and then lets the host read the
  // evolution back from the sprite.
  const auto showFruit = [&](PackedSpriteIndex sprite) {
    Host.CultivateData()->PlantSkinData->Upsert(
        {.Key = 1, .NodeType = PlantNodeType::Fruit, .SpriteIndex = sprite.Pack()});
    Host.SyncFinalEvolutionStateFromRenderedPlant();
  };

  // A sprite with code 2 and an atlas index reads as global evolution, and the index shown
  // replaces the one locked at settlement.
  showFruit({.ProtocolCode = 2, .AtlasIndex = 5});
  EXPECT_TRUE(Run().FinalGlobalEvolution);
  EXPECT_EQ(context.EvolutionAtlasIndex, 5);
  EXPECT_EQ(CountLogged("Protocol=BLUE | RenderedAtlasIndex=5 | IsGlobalEvolution=True | IsPartialEvolution=False"), 1);

  // Code 1 reads as no evolution at all, so the earlier global state, its lock and its index must
  // be withdrawn.
  showFruit({.ProtocolCode = 1});
  EXPECT_FALSE(context.IsGlobalEvolution || context.HasLockedEvolutionAtlasIndex || Run().CurrentPlantData.Evolved);
  EXPECT_EQ(Run().FinalEvolutionAtlasIndex, -1);

  // Code 2 without an atlas index reads as partial evolution, which still marks the plant as
  // evolved.
  showFruit({.ProtocolCode = 2});
  EXPECT_TRUE(context.IsPartialEvolution && Run().FinalPartialEvolution && Run().CurrentPlantData.Evolved);
}

TEST_F(SettlementTest, RewardsComeFromRankTraitStreakAndCards) {
  const PlantV3ConfigData config = DefaultConfig();
  PlantV3RunData run{
      .Trait = TraitType::Natural, .SelectedProtocol = ProtocolType::Natural, .SettlementDisplayFinalScore = 400};
  run.ProtocolResult = WinWith(ProtocolType::Natural, {AwardCard(1, CardSuit::Root, 5), AwardCard(2, CardSuit::Wild, 9),
                                                       AwardCard(3, CardSuit::Root, 7)});
  // The last settled protocol equals the selected one, so the streak of 2 counts for this reward.
  run.SkillSnapshot = {
      .RunResearchBonusPct = 0.15f, .LastSettledProtocol = ProtocolType::Natural, .ProtocolStreakCount = 2};
  PlantV3RewardResolver::ResolveSettlementRewards(run, config);
  EXPECT_EQ(run.SettlementResearchReward, 24);

  run.SelectedProtocol = ProtocolType::Precision;
  // The whole snapshot is replaced, which also drops the research bonus and the streak of the
  // first half.
  run.SkillSnapshot = {
      .RunCardRewardMultiplier = 0.5f, .RunScoreGoldPct = 0.04f, .RunUnlockedRewardSuits{CardSuit::Root}};
  PlantV3RewardResolver::ResolveSettlementRewards(run, config);
  std::vector<std::pair<int, int>> cardsAndAmounts;
  for (const PlantV3RewardAnimEntry& entry : run.SettlementRewardAnimEntries) {
    cardsAndAmounts.emplace_back(entry.SourceCardId, entry.Amount);
  }
  // Half of 5 and 7 points is 2.5 and 3.5, paid as 2 and 4. The 6 in front is their sum and the
  // wild card earns nothing, as only Root is unlocked. The extra gold is 6 + 80 = 86, so the
  // single card entries are not counted a second time.
  EXPECT_EQ(cardsAndAmounts, (std::vector<std::pair<int, int>>{{0, 6}, {1, 2}, {3, 4}, {0, 80}}));
  EXPECT_EQ(run.SettlementExtraGoldReward, 86);

  run.SelectedProtocol = ProtocolType::Extreme;
  run.ExtremeCorrectGuessCount = 2;
  run.SkillSnapshot.RunEmberMultiplierPct = 0.02f;
  // Won is still set from the helper, so this shows that Lost takes precedence. The entries of the
  // previous call must also be cleared, and the two correct guesses give no bonus.
  run.ProtocolResult->Lost = true;
  PlantV3RewardResolver::ResolveSettlementRewards(run, config);
  EXPECT_TRUE(run.SettlementRewardAnimEntries.empty());
  EXPECT_EQ(run.SettlementSkillMultiplierBonus, 0);
}

TEST_F(SettlementTest, FiveStatsAreWeightedAndJitteredBySeed) {
  using PlantV3DimGenerator::Generate;
  PlantV3ConfigData config = DefaultConfig();
  const PlantV3Data roots{.Root = 100, .Trait = TraitType::Precision};
  // With all stats at zero there is nothing to weight or jitter, and the base values come through
  // unchanged.
  EXPECT_EQ(Generate({.Trait = TraitType::Natural}, {1, 2, 3, 4, 5}, 7, config), (PlantBaseData{1, 2, 3, 4, 5}));
  // The sign of the seed does not matter, while neighbouring seeds give different stats.
  EXPECT_EQ(Generate(roots, 7, config), Generate(roots, -7, config));
  EXPECT_NE(Generate(roots, 7, config), Generate(roots, 8, config));
  for (const int seed : {INT_MIN, INT_MAX, 0, 7}) {
    EXPECT_NEAR(Generate(roots, seed, config).Storage, 45.5f, 2);
    // Jitter may push a stat down, but not below zero.
    EXPECT_GE(Generate(roots, seed, config).Taste, 0);
  }
  // Without jitter the result is exact, so full equality can be checked instead of a tolerance.
  config.dimensionProfile.seedJitterRange = 0;
  EXPECT_EQ(Generate(roots, 7, config, 2), (PlantBaseData{.Quality = 62, .Storage = 158}));
}

TEST_F(SettlementTest, ProgressIsMeasuredWithinTheBandOfTheRank) {
  using PlantV3VisualScaleResolver::ResolveRankProgress01;
  PlantV3ConfigData config = DefaultConfig();
  // The bands begin at 0, 100, 220, 350 and 480. A score of 160 is 60 points into the 120 of C,
  // which gives 0.5, and 415 is the middle of 350 to 480. Scores outside the band of the given
  // rank are clamped to 0 or 1.
  const std::tuple<PlantV3Rank, float, float> cases[] = {
      {PlantV3Rank::D, 50, 0.5f},  {PlantV3Rank::C, 100, 0}, {PlantV3Rank::C, 160, 0.5f},   {PlantV3Rank::C, 400, 1},
      {PlantV3Rank::A, 415, 0.5f}, {PlantV3Rank::S, 480, 0}, {PlantV3Rank::S, 50240, 0.5f}, {PlantV3Rank::B, 100, 0}};
  for (const auto& [rank, score, progress] : cases) {
    EXPECT_FLOAT_EQ(ResolveRankProgress01(config, rank, score), progress) << EnumName(rank) << " " << score;
  }
  // A band that would be empty is at least one point wide.
  config.economy.rankThresholds.C = 0;
  EXPECT_FLOAT_EQ(ResolveRankProgress01(config, PlantV3Rank::D, 0.5f), 0.5f);
  // C must already be 0 here. Only then does its band start at 0, so that a score of 0.25 lies a
  // quarter into the one-point band.
  config.economy.rankThresholds.B = 0;
  EXPECT_FLOAT_EQ(ResolveRankProgress01(config, PlantV3Rank::C, 0.25f), 0.25f);
}

TEST_F(SettlementTest, EachPartIsSizedByItsOwnStat) {
  using namespace PlantV3VisualScaleResolver;
  const PlantV3ConfigData config = DefaultConfig();
  // With the multiplier of 2 the parts score 160, 20 and 480, which gives the ranks C, D and S.
  const PlantV3Data stats{.Root = 80, .Leaf = 10, .Fruit = 240};
  PlantGrowthConfig growth;
  // Each rank carries different counts, so the results show which rank a part was looked up with.
  // The C scales are given in descending order, and halfway between them is 2.5 from either end.
  growth.StageRules = {{.Stage = GrowthStage::Maturity,
                        .D{.Leaf{4, 4}},
                        .C{.OverallScaleMin = 3, .OverallScaleMax = 2, .Branch{5, 5}},
                        .S{.FlowerFruitScaleMin = 1.5f, .FlowerFruitScaleMax = 9, .Fruit{6, 6}}}};
  const PlantV3VisualScaleResult sized = ResolveMaturityScale(config, &growth, stats, 2);
  EXPECT_EQ(std::tuple(sized.PlantRank, sized.RootRank, sized.LeafRank, sized.FruitRank),
            std::tuple(PlantV3Rank::S, PlantV3Rank::C, PlantV3Rank::D, PlantV3Rank::S));
  // Root sizes the trunk: 160 lies halfway through C. Fruit is at the very start of S and gets
  // that rule's minimum. The D rule sets no scale, so the leaves stay at 1.
  EXPECT_EQ(std::tuple(sized.TrunkScale, sized.LeafScale, sized.FlowerFruitScale), std::tuple(2.5f, 1.0f, 1.5f));
  EXPECT_EQ(std::tuple(sized.BranchCount, sized.LeafCount, sized.FruitCount), std::tuple(5, 4, 6));

  // Without growth rules the ranks have nothing to look up, so the scale falls back to its default
  // and the count to the marker for no override.
  const PlantV3VisualScaleResult plain = ResolveMaturityScale(config, nullptr, stats, 2);
  EXPECT_EQ(plain.TrunkScale, DefaultScale);
  EXPECT_EQ(plain.FruitCount, NoCountOverride);
}

}  // namespace
}  // namespace sprout
