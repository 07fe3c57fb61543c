#include <cstdint>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "game/startup/clock/OfflineMgr.h"
#include "home/heat/HeatEngineData.h"
#include "home/heat/HeatEngineManager.h"
#include "idle/AFKManager.h"
#include "idle/screens/AFKDailyGrantRecord.h"
#include "platform/ads/LocalAdPanel.h"
#include "support/BootTest.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

namespace sprout {
namespace {

// A video asked for just before midnight and finished just after it: it pays the step that its screen offered, counts
// for the day on which it was asked, and leaves the new day's steps whole.
class VideoAcrossMidnightTest : public BootTest {
 protected:
  static constexpr float LadderThirdStepSeconds = 24 * 60;

  void SetUp() override {
    LaunchPastTheOpening({1080, 1920});
    RunUntil([] { return IsOpen(UIPanel::UserInfoPanel); });
    Do("run 1");
    _midnight = OfflineMgr::NowLocalTime().Date().AddDays(1);
    JumpTo(_midnight.AddSeconds(-60));
  }

  static AFKManager& Robot() { return *AFKManager::Instance(); }
  static HeatEngineData& Heat() { return *Account::Instance()->AccountGameData->HeatEngineData; }
  static bool IsOpen(std::string_view panel) { return UIManager::Instance()->IsOpenedView(panel); }
  static int AdGrantsToday() {
    AFKDailyGrantRecord record;
    record.EnsureDailyGrantState();
    return record.AdGrantCountToday();
  }
  // The first two steps of today's ladder, so that the next ad offers the third.
  static void TakeTwoAdGrants() {
    AFKDailyGrantRecord record;
    record.TakeAdGrant();
    record.TakeAdGrant();
    ASSERT_EQ(AdGrantsToday(), 2);
  }

  // The trusted clock leaps to that instant between two frames.
  void JumpTo(DateTime local) {
    Do(fmt::format("jump {}", int64_t((local - OfflineMgr::NowLocalTime()).TotalSeconds())));
    Do("run 0.1");
  }

  // The video plays on past midnight, and the player finishes it five seconds into the new day.
  void FinishTheVideoAfterMidnight() {
    RunUntil([] { return IsOpen(LocalAdPanel::Name); });
    Do("run 3.2");
    ASSERT_LT(OfflineMgr::NowLocalTime(), _midnight) << "the video was asked for before midnight";
    JumpTo(_midnight.AddSeconds(5));
    ASSERT_EQ(Heat().LastDailyResetDate, _midnight.Format("yyyy-MM-dd")) << "the new day has begun";
    Do("tap Finish");
    Do("run 1");
  }

  DateTime _midnight;
};

TEST_F(VideoAcrossMidnightTest, TheOverlaysVideoPaysTheThirdStepAndLeavesTheNewDaysLadderWhole) {
  TakeTwoAdGrants();
  Robot().AddDuration(360);
  ASSERT_TRUE(Robot().TryStartSessionAndControl());
  Do("run 1");
  Do("tap Small/Open");
  Do("run 1");
  ASSERT_EQ(TextAt("Large/Ad/Face/Text"), "广告 +24分钟");
  const float before = Robot().RemainingSessionSeconds();
  Do("tap Large/Ad");
  FinishTheVideoAfterMidnight();

  // The minute that passed while the video played is spent from the session.
  EXPECT_GT(Robot().RemainingSessionSeconds(), before + LadderThirdStepSeconds - 120) << "twenty-four more minutes";
  EXPECT_EQ(AdGrantsToday(), 0) << "the new day's ladder is whole";
  EXPECT_FALSE(Heat().FirstAdUsed) << "the new day's first heat video is whole";
  EXPECT_EQ(Heat().TodayAdCount, 0);
  ASSERT_TRUE(IsOpen(UIPanel::AFKMaskPanel));
  Do("tap Small/Open");
  Do("run 1");
  EXPECT_EQ(TextAt("Large/Ad/Face/Text"), "广告 +6分钟");
}

TEST_F(VideoAcrossMidnightTest, TheRobotsScreenPaysTheThirdStepAndLeavesTheNewDaysLadderWhole) {
  TakeTwoAdGrants();
  UIManager::Instance()->OpenView(UIPanel::AFKMainPanel);
  Do("run 1.5");
  ASSERT_EQ(TextAt("Ad/Watch/Face/Text"), "24分钟");
  const float before = Robot().AvailableDurationSeconds();
  Do("tap Watch");
  FinishTheVideoAfterMidnight();

  EXPECT_NEAR(Robot().AvailableDurationSeconds(), before + LadderThirdStepSeconds, 1);
  EXPECT_EQ(AdGrantsToday(), 0) << "the new day's ladder is whole";
  EXPECT_FALSE(Heat().FirstAdUsed) << "the new day's first heat video is whole";
  EXPECT_EQ(TextAt("Ad/Watch/Face/Text"), "6分钟");
}

TEST_F(VideoAcrossMidnightTest, TheHomesResetOfTheCooldownCountsForTheDayItWasOfferedOn) {
  for (int run = 0; run < 200; ++run)
    HeatEngineManager::Instance()->OnCultivationComplete();
  ASSERT_TRUE(Heat().InCooldown);
  Do("tap Seed");
  Do("run 0.5");
  const std::optional<std::string> offer = TextAt("Content");
  ASSERT_TRUE(offer && offer->find("今日还剩 2 次广告重置机会") != std::string::npos) << offer.value_or("no offer");
  Do("tap Confirm");
  FinishTheVideoAfterMidnight();

  EXPECT_FALSE(Heat().InCooldown);
  EXPECT_EQ(HeatEngineManager::Instance()->AdCooldownReduceRemain(), 2) << "the new day's resets are whole";
}

}  // namespace
}  // namespace sprout
