/*
 * Runs whole cultivations in one go through the simcult command and the stage and reward helpers
 * beneath it, then compares the answer text with the account, the institute data and the daily
 * quest variables. Each round grows a seed from the unlocked list and either completes or stops
 * the batch with a reason; a summary follows in both cases. The institute data and quest variables
 * are shared with the simulation, so values set on them before a call steer it, and readings taken
 * around a call show what it changed.
 */
#include <regex>

#include <gmock/gmock.h>

#include "devtools/console/RunSimulator.h"
#include "framework/tables/RofManagerConfig.h"
#include "game/startup/assets/GameConstConfig.h"
#include "home/heat/HeatEngineData.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "story/quests/QuestManager.h"
#include "support/RunTest.h"

namespace sprout {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using Words = std::vector<std::string>;

class RunSimulatorTest : public RunTest {
 protected:
  RunSimulatorTest() {
    SetLevels(3, 1);
    // The rounds take their seeds from this list, so it needs entries that exist in the crops
    // table unless a test wants the fallback.
    Saved().UnlockSeedList = {0, 1, 2};
  }

  static std::string Simulate(Words words) { return GMCommands::SimulateCultivateFlow(words); }
  static ResearchInstituteData& Institute() { return ResearchInstituteMgr::Data(); }
  // A variable that was never written reads as -1, not 0, which several checks below rely on.
  static int DailyVar(const std::string& key) { return QuestManager::Instance()->GetQuestVar(key); }
  static UserCultivateData& BeginStrategies() {
    Saved().UpdateUserGrowthData(0);
    return *Saved().CultivateData;
  }

  struct Deltas {
    int64_t Gold = 0, Rp = 0, Exp = 0, Fans = 0, Heat = 0, Stars = 0;
  };
  // The sum of the changes that each round's line reports.
  static Deltas SumOfRounds(const std::string& answer) {
    // Group 1 is the protocol, so the amounts start at group 2. Every amount must carry a sign,
    // and std::stoll accepts a leading plus. A line that does not fit is skipped silently, but the
    // sums then fall short of the account's real change and the comparison fails.
    static const std::regex Round(
        R"(植物=\S+ 协议=(GREEN|BLUE|RED) 评级=[DCBAS] 金币([+-]\d+) RP([+-]\d+) Exp([+-]\d+) 粉丝([+-]\d+) Heat([+-]\d+) 星星([+-]\d+)\n)");
    Deltas sum;
    for (auto match = std::sregex_iterator(answer.begin(), answer.end(), Round); match != std::sregex_iterator();
         ++match) {
      sum.Gold += std::stoll((*match)[2]);
      sum.Rp += std::stoll((*match)[3]);
      sum.Exp += std::stoll((*match)[4]);
      sum.Fans += std::stoll((*match)[5]);
      sum.Heat += std::stoll((*match)[6]);
      sum.Stars += std::stoll((*match)[7]);
    }
    return sum;
  }
};

TEST_F(RunSimulatorTest, FiveRoundsReportTheChangesOfTheAccount) {
  const GMCommands::SimSnapshot before = GMCommands::CaptureSimSnapshot();
  // Raised to 0 because an unset variable reads as -1, which would make the expected count after
  // five rounds one too low.
  const int submitsBefore = std::max(DailyVar("Run_End_Submit"), 0);
  const std::string answer = Simulate({"5"});
  const GMCommands::SimSnapshot after = GMCommands::CaptureSimSnapshot();

  EXPECT_THAT(answer,
              StartsWith("<color=#88DDFF>开始快速模拟培育，共 5 局</color>\n<color=white>第 1 局</color> 植物="));
  EXPECT_THAT(answer, HasSubstr("<color=white>完成局数：5/5</color>\n"));
  const Deltas rounds = SumOfRounds(answer);
  // One heading, one line for each of the five rounds and ten summary lines: the title, the
  // completed rounds, six changes, the total of rounds and the expo countdown.
  EXPECT_EQ(std::ranges::count(answer, '\n'), 1 + 5 + 10);
  // Each change is measured in two independent ways, from the snapshots and from the lines of the
  // rounds. A reward paid without being reported, or reported without being paid, makes them
  // differ.
  for (const auto& [label, change, sum] : {std::tuple("金币变化：", after.Gold - before.Gold, rounds.Gold),
                                           {"RP变化：", after.Rp - before.Rp, rounds.Rp},
                                           {"Exp变化：", after.Exp - before.Exp, rounds.Exp},
                                           {"粉丝变化：", int64_t(after.Fans - before.Fans), rounds.Fans},
                                           {"Heat变化：", int64_t(after.Heat - before.Heat), rounds.Heat},
                                           {"星星变化：", int64_t(after.Stars - before.Stars), rounds.Stars}}) {
    EXPECT_THAT(answer,
                HasSubstr(std::string("<color=white>") + label + GMCommands::FormatSignedValue(change) + "</color>\n"));
    EXPECT_EQ(sum, change) << label;
  }
  EXPECT_GT(after.Exp, before.Exp);
  EXPECT_EQ(after.Heat - before.Heat, 5);
  EXPECT_THAT(answer, HasSubstr(fmt::format("<color=white>总培育局数：{} -> {}</color>\n", before.TotalPlayedRounds,
                                            before.TotalPlayedRounds + 5)));
  EXPECT_THAT(answer, HasSubstr(fmt::format("<color=white>博览会倒计时：{} -> {}</color>\n", before.DaysToExpo,
                                            before.DaysToExpo - 5)));
  EXPECT_EQ(DailyVar("Run_End_Submit"), submitsBefore + 5);
  EXPECT_EQ(DailyVar("Seed_Roll"), 5);
  // Each simulated plant is disposed of, so the player is left without a cultivation.
  EXPECT_FALSE(Saved().CultivateData);
}

TEST_F(RunSimulatorTest, TheCountIsOneByDefaultAndMustBeAPositiveWholeNumber) {
  EXPECT_THAT(Simulate({}), HasSubstr("<color=white>完成局数：1/1</color>\n"));
  // Zero and negative numbers are understood but rejected, while text that is no 32-bit whole
  // number gets the usage. 4294967297 is 2^32 + 1 and would turn into 1 if it were merely cut to
  // 32 bits.
  for (const auto& [words, answer] : std::vector<std::pair<Words, std::string>>{
           {{"0"}, "<color=red>轮次必须大于 0。</color>"},
           {{"-3"}, "<color=red>轮次必须大于 0。</color>"},
           {{"two"}, "<color=yellow>用法: simcult [轮次]</color>"},
           {{"2.5"}, "<color=yellow>用法: simcult [轮次]</color>"},
           {{"4294967297"}, "<color=yellow>用法: simcult [轮次]</color>"},
       }) {
    EXPECT_EQ(Simulate(words), answer) << words.front();
  }
  // Just the first call, without words, has played a round; the refused ones must not count.
  EXPECT_EQ(Institute().TotalPlayedRounds, 1);
}

TEST_F(RunSimulatorTest, TooLittleGoldStopsTheBatchAndDiscardsThePlantThatWasGrowing) {
  // A run is left in progress on purpose. The command drops it although not a single round
  // succeeds.
  Begin();
  SetGold(0);
  const std::string answer = Simulate({"3"});
  EXPECT_THAT(answer, HasSubstr("<color=red>第 1 局失败：金币不足，无法执行协议 "));
  // The text runs straight from the failure of round 1 into the summary, which proves that rounds
  // 2 and 3 were not attempted.
  EXPECT_THAT(answer,
              HasSubstr("，当前 0</color>\n<color=#00FF88>模拟汇总</color>\n<color=white>完成局数：0/3</color>\n"
                        "<color=white>金币变化：+0</color>\n<color=white>RP变化：+0</color>\n"));
  EXPECT_THAT(answer, HasSubstr("<color=white>星星变化：+0</color>\n"));
  EXPECT_FALSE(Saved().CultivateData);
  EXPECT_EQ(Institute().TotalPlayedRounds, 0);
}

TEST_F(RunSimulatorTest, AnUnknownSeedIsGrownAndReportedAsTheDefaultCrop) {
  Saved().UnlockSeedList = {987};
  // Announces the error that the lookup of the missing crop reports.
  ExpectError("不存在指定植物");
  // One day before the expo, this round's plant becomes the cycle's best, which makes its crop ID
  // readable at the end.
  Institute().DaysToExpo = 1;
  const std::string answer = Simulate({"1"});
  const std::string defaultCrop = RofManagerConfig::Instance()->RofCropsTable()->GetDataByID(0)->Name;
  EXPECT_THAT(answer, HasSubstr("</color> 植物=" + defaultCrop + " 协议="));
  EXPECT_EQ(Institute().BestPlantInCycle->cropId, 0);
}

TEST_F(RunSimulatorTest, TheRoundThatReachesTheExpoEntersItsPlantAndLaterOnesDoNot) {
  Institute().DaysToExpo = 1;
  Institute().BestPlantInCycle = std::make_shared<CycleBestPlantData>();
  Simulate({"1"});
  EXPECT_EQ(Institute().DaysToExpo, 0);
  // Copied by value, so the second round cannot alter what it is compared with.
  const CycleBestPlantData best = *Institute().BestPlantInCycle;
  EXPECT_FALSE(best.finalName.empty());
  EXPECT_GT(best.totalScore, 0);
  // The score is the sum of the plant's attributes with the fraction cut off.
  EXPECT_EQ(float(best.totalScore), std::floor(best.plantAttributes.Sum()));

  Simulate({"1"});
  // The countdown goes on below zero. The plant is entered when it reaches exactly 0, so at -1 the
  // earlier one must stay.
  EXPECT_EQ(Institute().DaysToExpo, -1);
  EXPECT_EQ(Institute().BestPlantInCycle->totalScore, best.totalScore);
  EXPECT_EQ(Institute().BestPlantInCycle->finalName, best.finalName);
}

TEST_F(RunSimulatorTest, AStrategyUsedAgainCountsItsStreaks) {
  UserCultivateData& record = BeginStrategies();
  for (int stage = 1; stage <= 3; ++stage) {
    // A stage that succeeds returns nothing, and a returned value would be the failure.
    ASSERT_FALSE(GMCommands::ExecuteSimStage(record, "GREEN"));
    EXPECT_EQ(record.CurrentStageIndex, stage);
    EXPECT_EQ(DailyVar(fmt::format("Stage{}_Confirm", stage)), 1);
    EXPECT_EQ(DailyVar(fmt::format("ClickGreen{}", stage)), 1);
    // The streak of two is counted at stage 2 and not again at stage 3, where the streak of three
    // is counted instead. Until then both are unset and read as -1.
    EXPECT_EQ(DailyVar("Protocol_Streak2"), stage >= 2 ? 1 : -1) << stage;
    EXPECT_EQ(DailyVar("Protocol_Streak3"), stage >= 3 ? 1 : -1) << stage;
  }
  EXPECT_EQ(DailyVar("Protocol_Confirm_Green"), 3);
  EXPECT_EQ(DailyVar("Protocol_Streak3_Green"), 1);
  EXPECT_EQ(DailyVar("Protocol_Confirm_Blue"), -1);
}

TEST_F(RunSimulatorTest, OnlyGreenAndBlueEarnBaseResearchPoints) {
  UserCultivateData& record = BeginStrategies();
  const ProductionPointConfig& production = *GameConstConfig::Instance()->ProductionPointConfig;
  Institute().TodayStageCount = 0;
  // Red is logged as used, so the missing points are due to its kind and not to an empty log.
  record.StrategyLog.Set("RED", 1);
  GMCommands::CalculateAndApplyBaseTechPointSim(record, "RED");
  EXPECT_EQ(record.PhaseContext->TechPoint, 0);
  EXPECT_EQ(Institute().TodayStageCount, 0);

  record.StrategyLog.Set("GREEN", 2);
  // The protocol name is matched without regard to case, although the log key above is in
  // capitals.
  GMCommands::CalculateAndApplyBaseTechPointSim(record, "green");
  const float decay = production.CalculateDecayMultiplier(0);
  // Base and bonus are rounded separately before they are added, which can differ from rounding
  // their sum: 1.4 and 1.4 give 2, not 3. The 2 in the bonus is the number of green uses logged
  // above.
  const int base = RoundToInt(decay * (production.GetStageWeight(0) * (production.T() * production.Natural().k)));
  const int bonus = RoundToInt(decay * (production.T() * production.Natural().s * 2));
  // Guards against a configuration that makes both parts zero, with which the next check would
  // pass without proving anything.
  EXPECT_GT(base + bonus, 0);
  EXPECT_EQ(record.PhaseContext->TechPoint, base + bonus);
  EXPECT_EQ(Institute().TodayStageCount, 1);
}

TEST_F(RunSimulatorTest, RewardTipsPayOnlyWellFormedGoldAndResearchAmounts) {
  const int64_t gold = Gold();
  const int64_t points = Saved().PointCurrency();
  // A tip is a kind and an amount split by bars, and further fields are ignored. Of these, 5 and 7
  // gold and 3 points are paid. Negative, zero, unreadable and missing amounts, the TEXT kind and
  // the empty tip pay nothing, and none of them stops the tips that follow.
  GMCommands::ApplyTriggeredRewardTips(std::vector<std::string>{"GOLD|5|GREEN|3|返还", "RP|3", "GOLD|-2", "GOLD|abc",
                                                                "RP|0", "TEXT|0|GREEN|3|标签", "RP", "", "GOLD|7"});
  EXPECT_EQ(Gold(), gold + 12);
  EXPECT_EQ(Saved().PointCurrency(), points + 3);
}

}  // namespace
}  // namespace sprout
