#include <cstdint>
#include <string>

#include "framework/text/NumberShowText.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "home/heat/HeatEngineManager.h"
#include "idle/AFKManager.h"
#include "idle/screens/AFKDailyGrantRecord.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "platform/ads/LocalAdPanel.h"
#include "support/BootTest.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

// The robot plays while the game goes on around it: the player watches the overlay's video, the overheat notice stops
// the robot at the home, and the session runs out while it stands there.
class RobotAroundTest : public BootTest {
 protected:
  static constexpr float SessionSeconds = 30;

  void SetUp() override {
    LaunchPastTheOpening({540, 960});
    RunUntil([] { return IsOpen(UIPanel::UserInfoPanel); });
    Do("run 1");
  }

  static AFKManager& Robot() { return *AFKManager::Instance(); }
  static AccountGameData& Game() { return *Account::Instance()->AccountGameData; }
  static bool IsOpen(std::string_view panel) { return UIManager::Instance()->IsOpenedView(panel); }
  static int AdGrantsToday() {
    AFKDailyGrantRecord record;
    record.EnsureDailyGrantState();
    return record.AdGrantCountToday();
  }

  void StartRobot(float seconds) {
    Robot().AddDuration(seconds);
    ASSERT_TRUE(Robot().TryStartSessionAndControl());
    Do("run 1");
  }

  // The robot's first press of the seed button then brings up the notice that stops it.
  static void Overheat() {
    for (int run = 0; run < 200; ++run)
      HeatEngineManager::Instance()->OnCultivationComplete();
  }
  void RunUntilTheNotice() {
    RunUntil([] { return IsOpen(UIPanel::CommonTipPanel); });
    ASSERT_EQ(Robot().YieldReason(), AFKYieldReason::ExternalPanel);
  }

  void WatchTheVideo() {
    RunUntil([] { return IsOpen(LocalAdPanel::Name); });
    Do("run 3.2");
    Do("tap Finish");
    Do("run 1");
  }
};

// The video's screen takes the focus, and the robot yields to it and closes the overlay that asked for the video.
TEST_F(RobotAroundTest, TheOverlaysVideoGivesItsTimeAndItsStepAndResumesTheRobot) {
  StartRobot(360);
  Do("tap Small/Open");
  Do("run 1");
  ASSERT_EQ(TextAt("Large/Ad/Face/Text"), "广告 +6分钟");
  Do("tap Large/Ad");
  WatchTheVideo();

  EXPECT_GT(Robot().RemainingSessionSeconds(), 700) << "six more minutes";
  EXPECT_EQ(AdGrantsToday(), 1);
  EXPECT_NE(Robot().ControlState(), AFKControlState::Yielded);
  ASSERT_TRUE(IsOpen(UIPanel::AFKMaskPanel));
  Do("tap Small/Open");
  Do("run 1");
  EXPECT_EQ(TextAt("Large/Ad/Face/Text"), "广告 +12分钟");
}

TEST_F(RobotAroundTest, ARoundFrozenAtAYieldStaysFrozenAtTheSessionsEnd) {
  Overheat();
  StartRobot(SessionSeconds);
  RunUntilTheNotice();
  const int64_t robotsGold = Robot().CurrentRoundGoldIncome();
  const int64_t robotsPoints = Robot().CurrentRoundRpIncome();
  Do("tap Cancel");
  Do("run 1");
  // The player's own gold and points, from the video of the heat screen, whose button this young save's top bar does
  // not show yet.
  const int64_t gold = Game().GoldCurrency();
  UIManager::Instance()->OpenView(UIPanel::HeatPanel);
  Do("run 1.5");
  Do("tap Watch");
  WatchTheVideo();
  Do("tap Window/Close");
  ASSERT_GT(Game().GoldCurrency(), gold);

  Do("run 30");
  ASSERT_TRUE(Robot().HasEndedSessionSummary());
  EXPECT_EQ(Robot().CurrentRoundGoldIncome(), robotsGold);
  EXPECT_EQ(Robot().CurrentRoundRpIncome(), robotsPoints);
  EXPECT_EQ(TextAt("Income/Gold/Amount"), NumberShowText::ShowText(robotsGold));
  EXPECT_EQ(TextAt("Income/Research/Amount"), NumberShowText::ShowText(robotsPoints));
}

// Nothing asks the robot here: the game alone must see that the time is up.
TEST_F(RobotAroundTest, ASessionThatRunsOutWhileTheRobotStandsEndsOnTime) {
  Overheat();
  StartRobot(SessionSeconds);
  const ResearchInstituteMgr& institute = *ResearchInstituteMgr::Instance();
  EventManager::Instance()->SendEvent(GameEventCode::AddExp, int(institute.GetExpForNextLevel(institute.TrueLevel())));
  RunUntilTheNotice();
  Do("tap Cancel");
  Do("run 35");

  EXPECT_FALSE(Game().AFKIsSessionActive);
  ASSERT_TRUE(IsOpen(UIPanel::AFKMaskPanel)) << "the summary";
  EXPECT_TRUE(TextAt("Income/Gold/Amount").has_value()) << "in the large window";
  // The level reached while the robot played waits for the home, and so comes as the summary goes.
  EXPECT_FALSE(IsOpen(UIPanel::LevelPanel));
  Do("tap Empty");
  Do("tap Empty");
  Do("run 2");
  EXPECT_TRUE(IsOpen(UIPanel::LevelPanel));
}

}  // namespace
}  // namespace sprout
