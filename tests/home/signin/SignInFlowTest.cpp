#include <filesystem>

#include "engine/core/Numbers.h"
#include "engine/system/Files.h"
#include "engine/ui/graphics/Canvas.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "game/startup/clock/OfflineMgr.h"
#include "home/economy/GameRewardExtensions.h"
#include "home/hub/UserInfoPanel.h"
#include "home/signin/SignInManager.h"
#include "home/signin/SignInPlayerData.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "story/quests/FeatureUnlockFlow.h"
#include "support/BootTest.h"
#include "ui/view/UIManager.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

constexpr std::string_view Day = "jump 86400";

class SignInFlowTest : public BootTest {
 protected:
  static bool IsOpen(std::string_view panel) { return UIManager::Instance()->IsOpenedView(panel); }
  static SignInPlayerData& Record() { return *Account::Instance()->AccountGameData->SignInData; }

  // Level 2 at home: the pop-ups that it brings, in the order in which they show, up to the calendar.
  std::vector<std::string> PlayToTheCalendar() {
    std::vector<std::string> seen;
    for (int step = 0; step < 200 && !IsOpen(UIPanel::SignPanel); ++step) {
      for (const std::string_view panel : {UIPanel::LevelPanel, UIPanel::StoryPanel}) {
        if (IsOpen(panel) && (seen.empty() || seen.back() != panel)) seen.emplace_back(panel);
      }
      if (CanTap("LevelPanel/Close")) Do("tap LevelPanel/Close");
      if (CanTap("Next")) Do("tap Next");
      Do("run 0.3");
    }
    if (IsOpen(UIPanel::SignPanel)) seen.emplace_back(UIPanel::SignPanel);
    return seen;
  }

  // Opens the calendar from the top bar unless the home has offered it already.
  void OpenCalendar() {
    Do("run 1");
    if (!IsOpen(UIPanel::SignPanel)) Do("tap Left/Sign");
    RunUntil([] { return IsOpen(UIPanel::SignPanel); });
    Do("run 0.5");
  }

  void CloseCalendar() {
    Do("tap SignPanel/Window/Close");
    RunUntil([] { return !IsOpen(UIPanel::SignPanel); });
  }
};

TEST_F(SignInFlowTest, LevelTwoBringsTheLevelScreenTheStoryAndTheCalendarAndSevenDaysEarnTheSeed) {
  LaunchPastTheOpening({1080, 1920});
  RunUntil([] { return IsOpen(UIPanel::UserInfoPanel); });
  Do("run 1");
  EventManager::Instance()->SendEvent(GameEventCode::AddExp, 12);
  const std::vector<std::string> order = PlayToTheCalendar();
  EXPECT_THAT(order, testing::ElementsAre("LevelPanel", "StoryPanel", "SignPanel"));
  // The story was the one that opens the station's communications.
  EXPECT_TRUE(FeatureUnlockFlow::IsFeatureUnlocked("Comm"));
  Do("run 0.5");
  ExpectSoundScreen();

  const auto seedFour = [] { return GameRewardExtensions::IsUnlockSeedReceived(ActionParser("unlockSeed:4")); };
  for (int day = 1; day <= 7; ++day) {
    if (day > 1) {
      Do(Day);
      OpenCalendar();
    }
    if (day == 4) {
      // Missed: signed on the fifth day after a video.
      CloseCalendar();
      continue;
    }
    if (day == 5) {
      Do("tap Day4/Missed/Sign");
      Do("run 3.2");
      Do("tap Finish");
      Do("run 1");
      EXPECT_TRUE(Record().IsDayRetroactive(4));
    }
    Do(fmt::format("tap Day{}", day));
    Do("run 1");
    EXPECT_TRUE(Record().IsDaySigned(day)) << day;
    if (day < 7) CloseCalendar();
  }
  EXPECT_EQ(TextAt("Gift/Text"), "累计签到 7/7\n累计7天奖励：解锁种子ID 4");
  EXPECT_FALSE(seedFour());
  Do("tap Gift/Claim");
  Do("run 1");
  EXPECT_TRUE(seedFour());
  EXPECT_TRUE(IsOpen(UIPanel::SignPanel));
  ExpectSoundScreen();
}

// A day signed in while the documents' folder takes nothing shows its tick and its gold, and the write that fails with
// it is told on screen at once, so that the player knows the day is not yet kept; the pause's that fails after it is
// the same stretch of failures, and is not told again.
TEST_F(SignInFlowTest, ASignInThatCannotBeWrittenIsToldOnScreen) {
  LaunchPastTheOpening({1080, 1920});
  RunUntil([] { return IsOpen(UIPanel::UserInfoPanel); });
  Account::Instance()->AccountGameData->ResearchInstituteData->TotalExp = 12;
  OpenCalendar();
  const std::filesystem::path documents = DataFolder().Path() / "system";
  Singletons::Get<DiskGate>().Allows = [documents](DiskOperation operation, const std::filesystem::path& path) {
    return operation == DiskOperation::Read || path.parent_path() != documents;
  };
  ExpectError("写入存档失败");
  Do("tap Day1");
  Do("run 1");
  EXPECT_TRUE(Record().IsDaySigned(1));
  EXPECT_EQ(TextAt("PropTipPanel/Second/Line/Text"), Account::UnwrittenNotice);
  Do("run 5");
  ASSERT_NE(TextAt("PropTipPanel/Second/Line/Text"), Account::UnwrittenNotice);
  Do("pause");
  Do("resume");
  Do("run 0.2");
  EXPECT_NE(TextAt("PropTipPanel/Second/Line/Text"), Account::UnwrittenNotice);
  Singletons::Get<DiskGate>().Allows = nullptr;
}

// Left open across midnight, the calendar turns with the day: yesterday's claim becomes a missed day and today's opens.
TEST_F(SignInFlowTest, ACalendarLeftOpenAcrossMidnightOffersTheNewDay) {
  LaunchPastTheOpening({540, 960});
  RunUntil([] { return IsOpen(UIPanel::UserInfoPanel); });
  Account::Instance()->AccountGameData->ResearchInstituteData->TotalExp = 12;
  const DateTime now = OfflineMgr::NowLocalTime();
  Do(fmt::format("jump {}", int64_t((now.Date().AddDays(1) - now).TotalSeconds()) - 300));
  OpenCalendar();
  EXPECT_EQ(TextAt("Day1/Today/Tag/Text"), "今日可领");
  EXPECT_FALSE(TextAt("Day2/Today/Tag/Text"));

  Do("jump 300");
  Do("run 1");
  EXPECT_FALSE(TextAt("Day1/Today/Tag/Text"));
  EXPECT_TRUE(CanTap("Day1/Missed/Sign"));
  EXPECT_EQ(TextAt("Day2/Today/Tag/Text"), "今日可领");
  Do("tap Day2");
  Do("run 1");
  EXPECT_TRUE(Record().IsDaySigned(2));
  EXPECT_FALSE(Record().IsDaySigned(1));
  EXPECT_TRUE(IsOpen(UIPanel::SignPanel));
}

// A make-up started on the week's last day whose video ends after its midnight pays the day it was started for, once,
// and the new week has nothing signed.
TEST_F(SignInFlowTest, AMakeUpWhoseVideoEndsInTheNextWeekPaysOnceAndMarksNothingThere) {
  LaunchPastTheOpening({540, 960});
  RunUntil([] { return IsOpen(UIPanel::UserInfoPanel); });
  AccountGameData& game = *Account::Instance()->AccountGameData;
  game.ResearchInstituteData->TotalExp = 12;
  OpenCalendar();
  CloseCalendar();
  const DateTime now = OfflineMgr::NowLocalTime();
  Do(fmt::format("jump {}", int64_t((now.Date().AddDays(SignInManager::CYCLE_DAYS) - now).TotalSeconds()) - 5));
  OpenCalendar();
  const int64_t gold = game.GoldCurrency();
  const int64_t historyDays = Record().HistoryTotalSignedDays;
  Do("tap Day5/Missed/Sign");
  Do("run 3.2");
  Do("jump 10");
  Do("run 0.5");
  ASSERT_EQ(TextAt("Day1/Today/Tag/Text"), "今日可领") << "the week has turned under the video";
  Do("tap Finish");
  Do("run 1");

  const int64_t bigGold = GameRewardExtensions::BigGoldUnit;
  EXPECT_THAT(game.GoldCurrency() - gold,
              testing::AnyOf(bigGold, RoundToLong(double(bigGold) * GameRewardExtensions::CriticalMultiplier)));
  EXPECT_EQ(Record().HistoryTotalSignedDays, historyDays + 1);
  EXPECT_TRUE(Record().SignedDays.empty());
  EXPECT_EQ(Record().CurrentCycleTotalSignedDays, 0);
  EXPECT_FALSE(Record().IsTodaySigned()) << "today's claim of the new week is still to come";
  EXPECT_EQ(TextAt("Day1/Today/Tag/Text"), "今日可领");
}

TEST_F(SignInFlowTest, TheSeedsCardLiesWithinTheCalendarsWindow) {
  LaunchPastTheOpening({540, 960});
  RunUntil([] { return IsOpen(UIPanel::UserInfoPanel); });
  AccountGameData& game = *Account::Instance()->AccountGameData;
  for (int64_t exp = 1; ResearchInstituteMgr::Instance()->TrueLevel() < 2; ++exp) {
    game.ResearchInstituteData->TotalExp = exp;
  }
  OpenCalendar();
  const Ref<Node> panel = UIManager::Instance()->GetView(UIPanel::SignPanel)->GetNode();
  const Rect window = ScreenBounds(*panel->FindDescendant("Window"));
  const Rect gift = ScreenBounds(*panel->FindDescendant("Gift"));
  EXPECT_GE(gift.Min.y, window.Min.y);
  EXPECT_LE(gift.Max.y, window.Max.y);
  EXPECT_GE(gift.Min.x, window.Min.x);
  EXPECT_LE(gift.Max.x, window.Max.x);
}

}  // namespace
}  // namespace sprout
