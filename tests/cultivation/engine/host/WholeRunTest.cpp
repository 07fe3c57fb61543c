/*
 * Plays runs from the first step to submission, with RunPlayer in place of a user, and checks what
 * must hold over the whole run. The tests set levels and a seed, let the player step the host
 * until the submit phase, then compare gold, cards, scores or evolution. Choices and cards follow
 * from the seed, so a failing run can be repeated from the number in its message.
 */
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "cultivation/engine/autoskip/PlantV3ProtocolAutoSkipConfigProvider.h"
#include "cultivation/engine/chips/PlantV3ProtocolChipCatalog.h"
#include "cultivation/engine/progression/ProtocolTitles.h"
#include "cultivation/engine/rules/PlantV3EnumUtility.h"
#include "framework/json/QJsonUtility.h"
#include "support/RunTest.h"

namespace sprout {
namespace {

using QJsonUtility::ToJson;
using WholeRunTest = RunTest;

TEST_F(WholeRunTest, GoldFallsByTheCostAndRisesByTheRewardOnce) {
  SetLevels(10, 4);
  for (const ProtocolType protocolType : AllProtocols) {
    SCOPED_TRACE(int(protocolType));
    const int64_t gold = Gold();
    const int64_t points = Saved().PointCurrency();
    FinishProtocol(protocolType, 2026);
    EXPECT_GT(Run().TotalCost, Host.Config()->p1.cost + Host.Config()->p2.cost);
    EXPECT_EQ(Gold(), gold - Run().TotalCost);

    ASSERT_TRUE(Host.ExecuteSettlement());
    EXPECT_EQ(Run().CurrentPhase, PlantV3Phase::Submit);
    // At these levels extra gold comes from Precision alone, and research from the protocols other
    // than Extreme.
    EXPECT_EQ(Run().SettlementExtraGoldReward > 0, protocolType == ProtocolType::Precision);
    EXPECT_EQ(Run().SettlementResearchReward > 0, protocolType != ProtocolType::Extreme);
    EXPECT_TRUE(Host.ExecuteSettlement());
    // Settling again, and once more after a reload, succeeds without paying: the balance below
    // holds one reward after three calls.
    Reopen();
    EXPECT_TRUE(Host.ExecuteSettlement());
    EXPECT_EQ(Gold(), gold - Run().TotalCost + Run().SettlementExtraGoldReward);
    EXPECT_EQ(Saved().PointCurrency(), points + Run().SettlementResearchReward);
  }
}

TEST_F(WholeRunTest, ARestartAfterEveryActionChangesNeitherCardsNorScore) {
  SetLevels(10, 4);
  int seed = 70;
  for (const ProtocolType protocolType : AllProtocols) {
    for (const std::string_view chip : {"chip_common_energy_ray", "chip_extreme_rainbow", "chip_precision_rainbow"}) {
      // Seeds run from 71 to 79; odd ones play at random, even ones sensibly.
      SCOPED_TRACE(++seed);
      const PlayStyle style = seed % 2 == 0 ? PlayStyle::Sensible : PlayStyle::Random;
      Begin(seed, chip);
      ASSERT_TRUE(RunPlayer(protocolType, style, seed).PlayToSubmit(Host));
      const PlantV3RunData unbroken = Run();

      Begin(seed, chip);
      // The player outlives each reload, so its own choices carry on where they were while the
      // host is reopened. A protocol in progress has to be entered again after a reload, and the
      // equal total cost shows that this is not charged twice.
      RunPlayer player(protocolType, style, seed);
      while (Run().CurrentPhase != PlantV3Phase::Submit) {
        ASSERT_TRUE(player.Step(Host));
        Reopen();
        if (Run().CurrentPhase == PlantV3Phase::Protocol) ASSERT_TRUE(player.Enter(Host)->Success);
      }

      EXPECT_EQ(ToJson(Run().CardDeck), ToJson(unbroken.CardDeck));
      EXPECT_EQ(ToJson(Run().ProtocolResult->RevealedCards), ToJson(unbroken.ProtocolResult->RevealedCards));
      EXPECT_EQ(ToJson(Run().ProtocolResult->AwardCards), ToJson(unbroken.ProtocolResult->AwardCards));
      EXPECT_EQ(Run().CurrentPlantData.TotalStats(), unbroken.CurrentPlantData.TotalStats());
      EXPECT_EQ(Run().TotalCost, unbroken.TotalCost);
      // A save keeps seven digits.
      EXPECT_NEAR(Run().SettlementDisplayFinalScore / unbroken.SettlementDisplayFinalScore, 1, 1e-5);
    }
  }
}

TEST_F(WholeRunTest, RandomPlayWithAnyChipReachesSubmitAndNeverLowersTheMultiplier) {
  constexpr int RunCount = 4500;
  const auto& chips = PlantV3ProtocolChipCatalog::All();
  ASSERT_EQ(chips.size(), 15u);
  PlantV3ProtocolAutoSkipConfigProvider passes;
  std::set<std::string> chipsThatActed;
  for (int seed = 0; seed < RunCount; ++seed) {
    // Seed 100 gives protocol level 1, skill level 2, chip index 3 and protocol index 1. Protocol,
    // chip and skill level together repeat every 3 x 15 x 5 = 225 seeds. Since 11 shares no factor
    // with 225, all 2475 combinations come up within the 4500 runs.
    SetLevels(seed % 11, seed / 45 % 5);
    Begin(int(RandomStream(seed).Bits()), chips[seed / 3 % chips.size()].Id);
    RunPlayer player(AllProtocols[seed % 3], PlayStyle::Random, seed);
    player.Pass = passes.GetConfig();
    const int64_t gold = Gold();
    while (Run().CurrentPhase != PlantV3Phase::Submit) {
      const float before = Run().ProtocolMultiplier;
      ASSERT_TRUE(player.Step(Host)) << seed;
      ASSERT_GE(Run().ProtocolMultiplier, before) << seed;
    }
    ASSERT_GT(Run().SettlementDisplayFinalScore, 0) << seed;
    ASSERT_EQ(Gold(), gold - Run().TotalCost + Run().SettlementExtraGoldReward) << seed;
    const PlantV3ProtocolChipRunState& chip = Run().ProtocolChipStates.at(0);
    if (chip.TriggerCount > 0) chipsThatActed.insert(chip.ChipId);
  }
  // The set holds each id once, so equal sizes mean that every chip triggered in at least one run.
  // Fewer runs could miss a chip that rarely acts.
  EXPECT_EQ(chipsThatActed.size(), chips.size());
}

// At the top of a protocol, with the first level of its last skill and every chip open, a sensible player sees some
// of its runs evolve fully, and only S runs whose chip is of the protocol played.
TEST_F(WholeRunTest, TheTopOfEachProtocolFullyEvolvesSomeOfItsRuns) {
  constexpr int RunCount = 600;
  SetLevels(10, 1);
  const auto progression = std::make_shared<const PlantV3Host::Progression>(
      PlantV3ProgressionResolver::Resolve(*PlantV3ConfigProvider().GetActiveConfig(), 25, 10, 10, 10));
  for (const ProtocolType protocolType : AllProtocols) {
    SCOPED_TRACE(int(protocolType));
    int full = 0;
    for (int seed = 1; seed <= RunCount; ++seed) {
      // A new record for each seed keeps one run from leaking into the next, while the resolved
      // levels are shared.
      Saved().CultivateData = NewSeededRun(seed);
      Host.Init(Saved().CultivateData, progression);
      ASSERT_TRUE(RunPlayer(protocolType, PlayStyle::Sensible).PlayToSubmit(Host)) << seed;
      if (!Run().FinalGlobalEvolution) continue;
      ++full;
      EXPECT_EQ(Run().FinalPlantRank, PlantV3Rank::S) << seed;
      EXPECT_EQ(Run().Trait, PlantV3EnumUtility::ToTrait(protocolType)) << seed;
      EXPECT_TRUE(Host.CultivateData()->PhaseContext->IsGlobalEvolution) << seed;
    }
    // One full evolution per protocol is enough to pass; the actual number goes into the test
    // report.
    EXPECT_GT(full, 0);
    RecordProperty(fmt::format("FullEvolutions{}", int(protocolType)), fmt::format("{} of {}", full, RunCount));
  }
}

}  // namespace
}  // namespace sprout
