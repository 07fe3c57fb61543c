/*
 * Walks a PlantV3Host through seedling, roulette, one protocol and settlement, and pins what each
 * call charges, stores or refuses. Results are held by pointer, so comparing them shows whether a
 * call answered from the stored outcome or made a new one. Refusals are checked by message, and by
 * comparing gold or the run's JSON before and after. The later tests cover what surrounds the
 * host: giving a saved record its run and starting stats, writing the settled run back, and naming
 * the achievements earned.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "cultivation/engine/autoskip/PlantV3ProtocolAutoSkipConfig.h"
#include "cultivation/engine/host/PlantV3RouteHelper.h"
#include "cultivation/engine/host/ProtocolFeats.h"
#include "cultivation/engine/progression/ProtocolTitles.h"
#include "cultivation/engine/rules/PlantV3Calculator.h"
#include "engine/system/Clock.h"
#include "framework/json/QJsonUtility.h"
#include "framework/tables/RofManagerConfig.h"
#include "support/RunTest.h"

namespace sprout {
namespace {

using QJsonUtility::ToJson;
using testing::ElementsAre;
using enum AchievementCode;
using RunHostTest = RunTest;

// Grants a total of exactly 8 at level 0.
std::shared_ptr<PlantV3ProtocolAutoSkipConfig> PassOfEight() {
  auto pass = std::make_shared<PlantV3ProtocolAutoSkipConfig>();
  // Equal ratio bounds take the roll out of the outcome: 10 x 0.8 = 8 whatever is drawn. The
  // single entry covers level 0 and no other, which the test of refused passes relies on.
  pass->naturalLevels = {{.theoryMaxMultiplier = 10, .ratioMin = 0.8f, .ratioMax = 0.8f}};
  pass->precisionLevels = pass->extremeLevels = pass->naturalLevels;
  return pass;
}

TEST_F(RunHostTest, StepsComeInOrderAndArePaidOnce) {
  Begin();
  EXPECT_EQ(Host.ExecutePhase2()->ErrorMessage, "当前阶段不能执行生长期轮盘。");
  EXPECT_EQ(Host.EnterExtremeProtocol()->Message, "当前阶段不能进入极限协议。");
  EXPECT_FALSE(Host.ExecuteSettlement());
  const int cost = Host.Config()->p1.cost;
  // One coin short: the refusal must leave no result behind, or the next attempt would replay it
  // instead of paying.
  SetGold(cost - 1);
  EXPECT_EQ(Host.ExecutePhase1()->ErrorMessage, "金币不足，无法开始育苗。");
  EXPECT_FALSE(Run().Phase1Result);

  SetGold(cost);
  const auto seedling = Host.ExecutePhase1();
  EXPECT_TRUE(seedling->Success);
  EXPECT_EQ(Gold(), 0);
  // Repeating phase 1 with no gold left returns the stored result, so nothing is charged or dealt
  // again. After phase 2 the same call is refused, so the replay lasts only until the run moves
  // on.
  EXPECT_EQ(Host.ExecutePhase1(), seedling);
  EXPECT_EQ(Host.CultivateData()->CurrentStageIndex, 1);
  EXPECT_EQ(Host.ExecutePhase2()->ErrorMessage, "金币不足，无法启动命运轮盘。");

  SetGold(Host.Config()->p2.cost);
  const auto roulette = Host.ExecutePhase2();
  EXPECT_EQ(Host.ExecutePhase2(), roulette);
  EXPECT_EQ(Host.CultivateData()->CurrentStageIndex, 2);
  EXPECT_EQ(Host.ExecutePhase1()->ErrorMessage, "当前阶段不能执行育苗。");
  EXPECT_EQ(Host.EnterNaturalProtocol()->Message, "金币不足，无法进入自然协议。");
  // The refused entry leaves the choice of protocol open and adds nothing to the total cost.
  EXPECT_EQ(Run().SelectedProtocol, ProtocolType::None);
  EXPECT_EQ(Run().TotalCost, cost + Host.Config()->p2.cost);
}

TEST_F(RunHostTest, OnlyOneUnlockedProtocolIsEnteredAndPaidFor) {
  Begin();
  Host.ExecutePhase1();
  Host.ExecutePhase2();
  const int64_t gold = Gold();
  Saved().MvpStrategy["BLUE"] = false;
  const auto locked = Host.EnterPrecisionProtocol();
  EXPECT_EQ(locked->ErrorMessage, "请先解锁精密协议");
  EXPECT_EQ(locked->Message, locked->ErrorMessage);

  Saved().MvpStrategy["BLUE"] = true;
  // Entering the same protocol twice succeeds both times, but the gold difference below equals a
  // single entry fee and one achievement is queued.
  EXPECT_TRUE(Host.EnterPrecisionProtocol()->Success);
  EXPECT_EQ(Host.EnterNaturalProtocol()->Message, "当前已进入其他协议，请完成后再切换。");
  EXPECT_TRUE(Host.EnterPrecisionProtocol()->Success);
  EXPECT_EQ(gold - Gold(),
            PlantV3Calculator::GetProtocolEntryCost(*Host.Config(), ProtocolType::Precision, Run().GrowthMultiplier));
  EXPECT_THAT(Host.PendingProtocolAchievements(), ElementsAre(UsePrecisionProtocolCount));
  Host.FlushPendingProtocolAchievements();
  EXPECT_TRUE(Host.PendingProtocolAchievements().empty());
}

TEST_F(RunHostTest, TheFirstLookAtANaturalTableShowsTheSkillsBonus) {
  SetLevels(3, 1);
  BeginProtocol(ProtocolType::Natural);
  const NaturalProtocolConfig& rules = Host.Config()->protocols.natural;
  EXPECT_FLOAT_EQ(Run().ProtocolResult->SidePreviewMultiplier, rules.seenSideMultiplier + rules.tagBlind);
}

TEST_F(RunHostTest, AFinishedProtocolCannotBePlayedAgain) {
  for (const ProtocolType protocolType : AllProtocols) {
    SCOPED_TRACE(int(protocolType));
    FinishProtocol(protocolType, 5, "chip_common_high_energy_ray");
    const PlantV3Host::Result finished = Run().ProtocolResult;
    // Before settlement, entering again hands back the finished result. The last check in the
    // outer loop shows that after settlement it fails.
    EXPECT_EQ(RunPlayer(protocolType, PlayStyle::Sensible).Enter(Host), finished);

    for (const bool isSettled : {false, true}) {
      if (isSettled) Host.ExecuteSettlement();
      // The JSON is taken after the optional settlement, so a later difference can only come from
      // the calls under test.
      const std::string saved = ToJson(Run());
      const size_t queued = Host.PendingProtocolAchievements().size();
      // Building this list makes all eight calls before the first answer is checked. A call that
      // belongs to the finished protocol returns the stored result with Success; the others return
      // a failed result of their own.
      for (const auto& answer : {Host.InspectNatural(ProtocolSide::Left), Host.ChooseNaturalBlind(),
                                 Host.ResolveNaturalPrediction(NaturalPrediction::Left),
                                 Host.ResolveNaturalPrediction(NaturalPrediction::Right), Host.HitPrecision(),
                                 Host.StandPrecision(), Host.GuessExtreme(true), Host.CashOutExtreme()}) {
        EXPECT_EQ(answer == finished, answer->ProtocolType == protocolType);
        EXPECT_EQ(answer->Success, answer == finished);
      }
      // Completing a second time must not queue the achievements again.
      Host.HandleProtocolCompletion(finished);
      EXPECT_EQ(Host.AutoSkipProtocol(PassOfEight().get())->Message, "当前没有可跳过的协议。");
      EXPECT_EQ(ToJson(Run()), saved);
      EXPECT_EQ(Host.PendingProtocolAchievements().size(), queued);
    }
    EXPECT_FALSE(RunPlayer(protocolType, PlayStyle::Sensible).Enter(Host)->Success);
  }
}

TEST_F(RunHostTest, APassEndsAtTheBetterMultiplierPlusTheChipsBonus) {
  struct Case {
    ProtocolType Protocol;
    std::string_view Chip;
    float Before;
    float After;
  };
  // The total of 8 is divided by the growth multiplier 2, giving 4, and the larger of that and the
  // current multiplier is kept. The chip then adds its bonus: max(1, 4) + 2.5 = 6.5 and max(5, 4)
  // + 2.5 = 7.5. In the Extreme row the same chip adds nothing, so the result stays at 4.
  for (const Case& given : {Case{ProtocolType::Natural, "chip_common_leaf_boost", 1, 4},
                            {ProtocolType::Natural, "chip_common_leaf_boost", 5, 5},
                            {ProtocolType::Natural, "chip_common_high_energy_ray", 1, 6.5f},
                            {ProtocolType::Precision, "chip_common_high_energy_ray", 5, 7.5f},
                            {ProtocolType::Extreme, "chip_common_high_energy_ray", 1, 4}}) {
    BeginProtocol(given.Protocol, 1, given.Chip);
    Run().GrowthMultiplier = 2;
    Run().ProtocolMultiplier = given.Before;
    const int root = Run().CurrentPlantData.Root;
    // A copy of the deck taken before the pass can repeat its draws: first the roll, then the root
    // gain. The two checks that use it must stay in that order, since each draw advances the copy.
    PlantV3CardDeck deck = Run().CardDeck;

    const auto pass = Host.AutoSkipProtocol(PassOfEight().get());
    EXPECT_EQ(pass->Message, "协议跳过完成，获得总倍率 x8");
    EXPECT_FLOAT_EQ(Run().ProtocolMultiplier, given.After);
    EXPECT_FLOAT_EQ(pass->ProtocolMultiplierDelta, given.After - given.Before);
    EXPECT_EQ(pass->AutoSkipRoll01, deck.NextFloat());
    EXPECT_EQ(Run().SettlementCardBasePlantData->Root, root + deck.RangeInt(10, 23));
    EXPECT_EQ(Run().CurrentPhase, PlantV3Phase::Settlement);
  }
}

TEST_F(RunHostTest, ARefusedPassDrawsNothing) {
  SetLevels(4, 0);
  BeginProtocol(ProtocolType::Natural);
  const std::string saved = ToJson(Run());
  EXPECT_EQ(Host.AutoSkipProtocol(nullptr)->Message, "协议跳过未启用。");
  // PassOfEight has no entry for level 4. Both refusals must come before a card is drawn, or the
  // saved run would differ.
  EXPECT_EQ(Host.AutoSkipProtocol(PassOfEight().get())->Message, "协议等级 4 未配置跳过倍率。");
  EXPECT_EQ(ToJson(Run()), saved);
}

TEST_F(RunHostTest, WithoutABalanceFileItHasNoRunAndRefusesEverything) {
  struct Broken : IPlantV3ConfigProvider {
    std::shared_ptr<const PlantV3ConfigData> GetActiveConfig() override { throw std::runtime_error("damaged"); }
  };
  PlantV3Host host(std::make_shared<Broken>());
  // Init passes the provider's exception on and leaves no run. The calls below then answer with a
  // failure instead of throwing.
  EXPECT_THROW(host.Init(NewSeededRun(1)), std::runtime_error);
  EXPECT_FALSE(host.RunData());
  EXPECT_FALSE(host.ExecutePhase1()->Success);
  EXPECT_FALSE(host.EnterNaturalProtocol()->Success);
  EXPECT_FALSE(host.HitPrecision()->Success);
  EXPECT_FALSE(host.AutoSkipProtocol(PassOfEight().get())->Success);
  EXPECT_FALSE(host.ExecuteSettlement());
  // A null record raises logic_error, which is a different family from the runtime_error of a
  // damaged config.
  EXPECT_THROW(Host.Init(nullptr), std::logic_error);
}

TEST_F(RunHostTest, ARecordGetsOneRunAndTheHomeLeadsBackIntoIt) {
  using namespace PlantV3RouteHelper;
  Saved().UpdateUserGrowthData(1);
  UserCultivateData* record = Saved().CultivateData.get();
  EXPECT_TRUE(ShouldOpenLegacyMvp(record));
  EXPECT_FALSE(ShouldOpenHost(record) || ShouldOpenHost(nullptr) || ShouldBypassLegacyInitStory());

  const auto run = EnsureRunData(record);
  EXPECT_EQ(EnsureRunData(record), run);
  EXPECT_EQ(run->StableSeed, BuildStableSeed(1));
  EXPECT_GT(run->InitialFiveDimSnapshot.Sum(), 0);
  EXPECT_TRUE(ShouldOpenHost(record) && ShouldBypassLegacyInitStory());
  // The seed depends on the clock, so the same argument gives another value after a small jump. It
  // has to be read from the run, because rebuilding it would not reproduce the same one.
  Clock::Jump(0.001);
  EXPECT_NE(BuildStableSeed(1), run->StableSeed);

  Host.Init(Saved().CultivateData);
  RunPlayer player(ProtocolType::Natural, PlayStyle::Sensible);
  while (player.Step(Host)) {
    EXPECT_TRUE(ShouldOpenHost(record));
  }
  EXPECT_TRUE(record->HasFinalStage());
  // A record at its final stage whose run is set back to Growth is not sent to the host.
  run->CurrentPhase = PlantV3Phase::Growth;
  EXPECT_FALSE(ShouldOpenHost(record));
}

TEST_F(RunHostTest, ARunStartsFromTheRecordsStatsOrElseItsCrops) {
  using PlantV3RouteHelper::ResolveInitialSnapshot;
  const RofCropsRow& tomato = *RofManagerConfig::Instance()->RofCropsTable()->GetDataByID(0);
  UserCultivateData record;
  EXPECT_EQ(ResolveInitialSnapshot(record), PlantBaseData::FromRofCrop(tomato));
  // A context whose stats are all zero counts as having none, so the crop's row is still used. One
  // non-zero stat is enough for the record's own stats to win.
  record.PhaseContext = std::make_shared<PhaseExecutionContext>();
  EXPECT_EQ(ResolveInitialSnapshot(record), PlantBaseData::FromRofCrop(tomato));
  record.PhaseContext->PlantData = {0, 0, 1, 0, 0};
  EXPECT_EQ(ResolveInitialSnapshot(record), (PlantBaseData{0, 0, 1, 0, 0}));
  record.PhaseContext = nullptr;
  record.CropId = 999;
  EXPECT_EQ(ResolveInitialSnapshot(record), PlantBaseData());
  EXPECT_EQ(PlantV3SubmitAdapter::ResolveFinalStageIndex(999), 3);
}

TEST_F(RunHostTest, ASettledRunLooksLikeAFinishedCultivationOfItsColour) {
  UserCultivateData record;
  PlantV3RunData run{.TotalCost = 70, .InitialFiveDimSnapshot{1, 1, 1, 1, 1}, .FinalFiveDimSnapshot{5, 5, 5, 5, 5}};
  run.FinalGlobalEvolution = true;
  // The run promises two fruits as well as a whole evolution. The whole evolution wins and the
  // context gets 0, while the run keeps its 2 for the second application below.
  run.GuaranteedPartialEvolutionFruitCount = 2;
  PlantV3SubmitAdapter().Apply(record, run);

  const PhaseExecutionContext& context = *record.PhaseContext;
  EXPECT_EQ(context.CurrentStrategyName, "GREEN");
  EXPECT_EQ(context.StrategyUseCounts, (OrderedMap<std::string, int>{{"GREEN", 1}, {"BLUE", 0}, {"RED", 0}}));
  EXPECT_EQ(context.BaseAttributes, run.InitialFiveDimSnapshot);
  EXPECT_EQ(context.PlantData, run.FinalFiveDimSnapshot);
  EXPECT_EQ(context.StrategyCost, 70);
  EXPECT_EQ(record.TotalCost, 70);
  EXPECT_EQ(record.CurrentStageIndex, 3);
  EXPECT_EQ(run.CurrentPhase, PlantV3Phase::Submit);
  // A whole evolution has no atlas to lock without one chosen, and no fruit of its own.
  EXPECT_TRUE(context.IsGlobalEvolution);
  EXPECT_EQ(context.GlobalEvolutionProbability, 1);
  EXPECT_FALSE(context.HasLockedEvolutionAtlasIndex);
  EXPECT_EQ(context.EvolutionAtlasIndex, 0);
  EXPECT_EQ(context.GuaranteedPartialEvolutionFruitCount, 0);

  run.FinalGlobalEvolution = false;
  run.FinalEvolutionAtlasIndex = 4;
  // The context takes this clamped to 1. The reference above still points at the same context, so
  // it shows the new values.
  run.FinalPartialEvolutionProbability = 1.5f;
  PlantV3SubmitAdapter::ApplyEvolutionCompatibility(*record.PhaseContext, run);
  EXPECT_TRUE(context.HasLockedEvolutionAtlasIndex);
  EXPECT_EQ(context.EvolutionAtlasIndex, 4);
  EXPECT_EQ(context.GuaranteedPartialEvolutionFruitCount, 2);
  EXPECT_EQ(context.PartialEvolutionProbability, 1);
  EXPECT_EQ(context.LockedEvolutionSeed, run.StableSeed);
}

TEST_F(RunHostTest, TheEndOfAProtocolEarnsItsFeats) {
  const PlantV3ConfigData config;
  PlantV3RunData run;
  const auto earned = [&](const ProtocolResult& result) { return ProtocolFeats::Of(result, run, config).Achievements; };

  ProtocolResult natural{
      .ProtocolType = ProtocolType::Natural, .Won = true, .LeftEvaluation{.Total = 9, .UsedThird = true}};
  run.NaturalBlindChosen = true;
  EXPECT_THAT(earned(natural), ElementsAre(NaturalNinePointWinCount, NaturalBlindWinCount));
  EXPECT_THAT(ProtocolFeats::Of(natural, run, config).DailyKeys, ElementsAre("Daily_NaturalBlindWin"));
  std::swap(natural.Won, natural.Lost);
  EXPECT_THAT(earned(natural), ElementsAre(NaturalNinePointLoseCount, NaturalBlindLoseCount));

  ProtocolResult precision{.ProtocolType = ProtocolType::Precision, .Won = true, .PlayerTotal = 21};
  precision.PlayerCards.resize(2);
  EXPECT_THAT(earned(precision), ElementsAre(Precision21WinCount, PrecisionStandWinCount));
  // At 21, two cards earn the stand feat, and five cards the five-card and three-hit feats
  // instead. At 24 the three-hit feat alone is left, so the five-card feat depends on the total
  // too.
  precision.PlayerCards.resize(5);
  EXPECT_THAT(earned(precision),
              ElementsAre(Precision21WinCount, PrecisionFiveCardWinCount, PrecisionThreeHitWinCount));
  precision.PlayerTotal = 24;
  EXPECT_THAT(earned(precision), ElementsAre(PrecisionThreeHitWinCount));

  // The same three rounds and three correct guesses give one feat on a loss and three on a win.
  run.ExtremeCurrentRound = run.ExtremeCorrectGuessCount = 3;
  EXPECT_THAT(earned({.ProtocolType = ProtocolType::Extreme, .Lost = true}), ElementsAre(ExtremeOverstayFailCount));
  EXPECT_THAT(earned({.ProtocolType = ProtocolType::Extreme, .Won = true}),
              ElementsAre(ExtremePerfectClearCount, ExtremeFullRoundCount, ExtremeThreeCorrectWinCount));
}

}  // namespace
}  // namespace sprout
