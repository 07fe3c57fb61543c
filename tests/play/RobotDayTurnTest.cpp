#include <algorithm>
#include <array>
#include <functional>

#include <fmt/format.h>

#include "game/startup/clock/OfflineMgr.h"
#include "home/achievements/AchievementMgr.h"
#include "home/heat/HeatEngineConfig.h"
#include "home/heat/HeatEngineData.h"
#include "home/heat/HeatEngineManager.h"
#include "idle/AFKManager.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "story/quests/QuestCycleControl.h"
#include "story/quests/QuestManager.h"
#include "support/RoadTest.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

namespace sprout {
namespace {

// The robot plays while the clock turns a quest day, a slice or a calendar day: what the turn brings comes as it does
// at a home left open, and nothing the robot's runs won is lost to it.
class RobotDayTurnTest : public RoadTest {
 protected:
  static constexpr double Hour = 3600;

  // A new player's opening by taps, then the experience of many days up to the robot's level.
  void GrowToTheRobot() {
    PlayOpening();
    GainExperienceTo(ResearchInstituteMgr::UNLOCK_LEVEL_AFK);
    SettleHome();
  }

  // The clock leaps to that instant between two frames.
  void JumpTo(DateTime local) {
    Do(fmt::format("jump {}", int64_t((local - OfflineMgr::NowLocalTime()).TotalSeconds())));
    Run(1);
  }
  // Runs in steps of a second until `done` holds or the clock reads `until`; gives whether it holds.
  bool RunUntil(const std::function<bool()>& done, DateTime until) {
    while (!done() && OfflineMgr::NowLocalTime() < until && !HasFailure())
      Run(1);
    return done();
  }

  static AFKManager& Robot() { return *AFKManager::Instance(); }
  void StartTheRobot(double seconds) {
    Robot().AddDuration(float(seconds));
    ASSERT_TRUE(Robot().TryStartSessionAndControl());
    Run(1);
  }
  static bool RobotPlays() { return Robot().HasActiveSession() && Robot().ControlState() != AFKControlState::Yielded; }
  // Runs until the robot is at the home between two runs, and the player stops it there with a tap on the overlay.
  void StopTheRobotAtTheHome() {
    const SW_Controller& views = *UIManager::Instance();
    const auto atHome = [&] {
      return RobotPlays() && views.IsOpenedView(UIPanel::AFKMaskPanel) &&
             std::ranges::none_of(std::array{UIPanel::ArchivePanel, UIPanel::PlantV3HostPanel,
                                             UIPanel::AssessmentLoadingPanel, UIPanel::EvaluationResultPanel},
                                  [&](std::string_view panel) { return views.IsOpenedView(panel); });
    };
    for (int glance = 0; glance < 3000 && !atHome(); ++glance)
      Run(0.1);
    ASSERT_TRUE(atHome()) << "the robot did not come back to the home";
    TapWhenReady("AFKMaskPanel/Empty");
    ASSERT_EQ(Robot().YieldReason(), AFKYieldReason::User);
  }

  // The slice of the last draw of that type.
  static CycleSliceMark Slice(QuestType type) {
    CycleSliceMark mark;
    QuestManager::Package()->LastSliceByType.TryGetValue(int(type), mark);
    return mark;
  }
  static int SliceDay(QuestType type) { return Slice(type).AnchorDayId; }
  static int RunsToday() { return QuestManager::Instance()->GetQuestVar("Daily_RunSubmit"); }
  static int Rounds() { return ResearchInstituteMgr::Data().TotalPlayedRounds; }
  static DateTime Today() { return OfflineMgr::NowLocalTime().Date(); }
};

TEST_F(RobotDayTurnTest, TheRobotsRunsBegunAfterThreeCountForTheNewQuestDay) {
  GrowToTheRobot();
  const DateTime tomorrow = Today().AddDays(1);
  JumpTo(tomorrow.AddHours(QuestCycleControl::AnchorHourLocal).AddMinutes(-2));
  SettleHome();
  const int yesterday = SliceDay(QuestType::Cyclic);
  StartTheRobot(14 * Hour);

  // The overlay holds the focus over the home; the robot's first run begun after 03:00 counts for the new day.
  const DateTime anchor = tomorrow.AddHours(QuestCycleControl::AnchorHourLocal);
  ASSERT_TRUE(RunUntil([&] { return OfflineMgr::NowLocalTime() >= anchor; }, anchor.AddMinutes(1)));
  const int roundsAtThree = Rounds();
  EXPECT_TRUE(RunUntil([&] { return SliceDay(QuestType::Cyclic) != yesterday; }, anchor.AddMinutes(5)))
      << "the quest day did not turn while the robot played";
  EXPECT_TRUE(RobotPlays());
  const int roundsAtTheTurn = Rounds();
  EXPECT_LE(roundsAtTheTurn, roundsAtThree + 1) << "the turn waited for more than the run under way at 03:00";
  RunUntil([&] { return Rounds() >= roundsAtTheTurn + 2; }, anchor.AddMinutes(10));
  StopTheRobotAtTheHome();
  EXPECT_GE(Rounds(), roundsAtTheTurn + 2);
  EXPECT_EQ(RunsToday(), Rounds() - roundsAtTheTurn) << "each run after the turn counts for the new day, once";

  // The urgent slice of 15:00 is drawn while the robot plays, too.
  ASSERT_TRUE(Robot().TryResumeControl());
  const DateTime afternoon = tomorrow.AddHours(15);
  JumpTo(afternoon.AddSeconds(-30));
  EXPECT_TRUE(RunUntil([] { return Slice(QuestType::Urgent).SliceIndex == 2; }, afternoon.AddMinutes(5)))
      << "the slice of 15:00 did not come while the robot played";
  EXPECT_TRUE(RobotPlays());
  EXPECT_EQ(SliceDay(QuestType::Urgent), SliceDay(QuestType::Cyclic));
  EXPECT_EQ(Do("stats")["errors"], 0);
}

TEST_F(RobotDayTurnTest, ALotteryWonBeforeMidnightIsOfferedOnceAfterTheRobotHasPlayedPastIt) {
  GrowToTheRobot();
  const DateTime midnight = Today().AddDays(1);
  JumpTo(midnight.AddHours(-1));
  SettleHome();
  // Four stars, and past the runs before which none drops, as the developer console sets them.
  HeatEngineData& heat = HeatEngineManager::Instance()->Data();
  heat.Stars = HeatEngineConfig::StarSlotsMax - 1;
  heat.TotalCultivationCount = std::max(heat.TotalCultivationCount, HeatEngineConfig::StarDropMinCultivations);
  const int64_t lotteries = AchievementMgr::Instance()->GetAchieveCount(AchievementCode::LotteryCount);
  StartTheRobot(Hour + 600);

  // The robot's runs draw the fifth star; its wheel waits while the robot plays on, past midnight. The clock leaps on
  // to the last minute before it, for the hour's other runs would change nothing.
  ASSERT_TRUE(RunUntil([&] { return heat.Stars == HeatEngineConfig::StarSlotsMax; }, midnight.AddMinutes(-2)))
      << "no run of the robot drew the fifth star before midnight";
  Run(5);
  JumpTo(midnight.AddMinutes(-1));
  Run((midnight.AddMinutes(2) - OfflineMgr::NowLocalTime()).TotalSeconds());
  EXPECT_TRUE(RobotPlays());
  EXPECT_FALSE(IsOpen(Look(), "HeatLotteryPanel")) << "the robot holds the wheel while it plays";
  EXPECT_EQ(heat.LastDailyResetDate, midnight.Format("yyyy-MM-dd")) << "the day's reset has run";

  // The player takes over at the home, reads what it has kept for them, and spins the wheel.
  StopTheRobotAtTheHome();
  SettleHome();
  // The robot's runs may have opened the entry to an expo too, whose question comes first: not this one.
  if (Button(Look(), "StoryPanel/Normal/Menu/Choice[1]")) {
    TapWhenReady("StoryPanel/Normal/Menu/Choice[1]");
    SettleHome();
  }
  EXPECT_EQ(heat.Stars, 0);
  EXPECT_EQ(AchievementMgr::Instance()->GetAchieveCount(AchievementCode::LotteryCount), lotteries + 1);
  Run(5);
  SettleHome();
  EXPECT_EQ(AchievementMgr::Instance()->GetAchieveCount(AchievementCode::LotteryCount), lotteries + 1)
      << "the wheel came once";
  EXPECT_EQ(Do("stats")["errors"], 0);
}

}  // namespace
}  // namespace sprout
