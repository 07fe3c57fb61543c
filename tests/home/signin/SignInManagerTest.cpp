/*
 * Drives the sign-in week by moving a simulated clock, then reads back the day states, the gold
 * and the saved record. The tests call the manager directly; the last one alone opens the calendar
 * panel, to measure its cards. The day states are worked out by RefreshDayStates, so a test
 * refreshes after the clock has moved and before it signs, and Statuses refreshes before it reads.
 * Tests of a wrong clock write the week's start or its signed days straight into the record and
 * look at what the manager makes of them.
 */
#include <fmt/format.h>

#include "engine/core/Numbers.h"
#include "engine/system/Clock.h"
#include "framework/text/TimeDateExp.h"
#include "game/startup/account/AccountRecords.h"
#include "game/startup/clock/OfflineMgr.h"
#include "home/economy/GameRewardExtensions.h"
#include "home/economy/SystemScript.h"
#include "home/signin/SignInManager.h"
#include "home/signin/SignInPlayerData.h"
#include "institute/research/ResearchInstituteData.h"
#include "support/Accounts.h"
#include "support/PanelTest.h"

namespace sprout {
namespace {

constexpr double Day = 24 * 3600;
// TotalExp is a running sum, and this much of it gives level 2, from which the panel is offered.
constexpr int64_t ExpOfLevel2 = 12;

class SignInManagerTest : public PanelTest {
 protected:
  SignInManagerTest() {
    LoadAccountAndStartClock();
    // The currency listener has to be active before a reward is paid, so that the gold reaches the
    // balance which the tests compare.
    _script->Active();
    RewardTokenUtil::RegisterFrom<GameRewardExtensions>();
    Game().ResearchInstituteData->TotalExp = ExpOfLevel2;
  }

  static AccountGameData& Game() { return *Account::Instance()->AccountGameData; }
  static Ref<SignInManager> SignIn() { return SignInManager::Instance(); }
  static SignInPlayerData& Record() { return *Game().SignInData; }

  static std::vector<ESignInStatus> Statuses() {
    // Without this refresh the list could still describe the day before the clock moved.
    SignIn()->RefreshDayStates();
    std::vector<ESignInStatus> statuses;
    for (const SignInDayState& state : SignIn()->DayStates())
      statuses.push_back(state.Status);
    return statuses;
  }

  // The clock leaps ahead, as if the game had been closed.
  static void Pass(double seconds) {
    Clock::Jump(seconds);
    RunFrames(2);
  }

  // A grant may be a critical one, half as large again.
  static auto SmallGold(int units) {
    // A test cannot know which of the two a grant will be, so both pass: SmallGold(2) accepts two
    // SmallGoldUnits, or that sum times CriticalMultiplier, rounded.
    const int64_t amount = int64_t(units) * GameRewardExtensions::SmallGoldUnit;
    return testing::AnyOf(amount, RoundToLong(double(amount) * GameRewardExtensions::CriticalMultiplier));
  }

  static bool SeedFourIsUnlocked() { return GameRewardExtensions::IsUnlockSeedReceived(ActionParser("unlockSeed:4")); }

 private:
  std::shared_ptr<SystemScript> _script = std::make_shared<SystemScript>();
};

using enum ESignInStatus;

TEST_F(SignInManagerTest, TheCalendarHasSevenDaysInOrder) {
  ASSERT_EQ(SignIn()->Days().size(), 7u);
  for (int day = 0; day < 7; ++day) {
    // DayIndex counts from 1 while the list counts from 0, so position 0 holds day 1.
    EXPECT_EQ(SignIn()->Days()[size_t(day)].DayIndex, day + 1);
    EXPECT_FALSE(SignIn()->Days()[size_t(day)].Reward.empty());
  }
  EXPECT_EQ(SignIn()->DayStates().front().GetBaseRewardDisplayText(), "少量<sprite name=gold> x2");
}

TEST_F(SignInManagerTest, ACycleStartsWhenFirstSeenAndRestartsAWeekLater) {
  EXPECT_EQ(Statuses(), (std::vector{Available, Locked, Locked, Locked, Locked, Locked, Locked}));
  ASSERT_TRUE(SignIn()->DoNormalSignIn());
  // Six days after day 1 the week stands on day 7: days 2 to 6 have become missed ones, and day 7
  // is open.
  Pass(6 * Day);
  EXPECT_EQ(SignIn()->GetCurrentCycleDay(), 7);
  EXPECT_EQ(Statuses(),
            (std::vector{Signed, Retroactive, Retroactive, Retroactive, Retroactive, Retroactive, Available}));
  // The seventh day after the start begins a new week. The week's count falls back to 0, while the
  // history keeps the one signed day.
  Pass(Day);
  EXPECT_EQ(Statuses(), (std::vector{Available, Locked, Locked, Locked, Locked, Locked, Locked}));
  EXPECT_EQ(SignIn()->GetTotalSignedDays(), 0);
  EXPECT_EQ(Record().HistoryTotalSignedDays, 1);
}

TEST_F(SignInManagerTest, AReturnAfterTenDaysStartsAFreshCycleThatDay) {
  SignIn()->RefreshDayStates();
  // Ten days would be day 4 if weeks followed each other without a gap (10 - 7 = 3 days in). The
  // new week starts on the day of the return instead, so it is day 1.
  Pass(10 * Day);
  EXPECT_EQ(Statuses().front(), Available);
  EXPECT_EQ(SignIn()->GetCurrentCycleDay(), 1);
}

TEST_F(SignInManagerTest, AClockSetBackADayGivesTheFirstDayAndNoReset) {
  SignIn()->RefreshDayStates();
  // A start that lies one day ahead is what a clock set back by a day leaves behind. It is
  // tolerated: the day number is held at 1 and the week is kept.
  Record().CurrentCycleTimeHandler = std::make_shared<OfflineTimeHandler>(
      TimeDateExp::ToTimeStamp13(OfflineMgr::NowLocalTime() + TimeSpan::FromDays(1)), 0.0f);
  EXPECT_FALSE(Record().IsNeedResetCycle(7));
  EXPECT_EQ(SignIn()->GetCurrentCycleDay(), 1);
}

// The week stays on the day of its last sign-in while a clock set back a day holds that day: a day missed before it is
// not offered again as today's, free of its video.
TEST_F(SignInManagerTest, AClockSetBackADayKeepsTheWeekOnTheDayLastSigned) {
  // A week begun two days ago, whose first day was signed and its second missed.
  Record().CurrentCycleTimeHandler = std::make_shared<OfflineTimeHandler>(
      TimeDateExp::ToTimeStamp13(OfflineMgr::NowLocalTime() - TimeSpan::FromDays(2)), 0.0f);
  // A start two days ago makes today day 3, so the sign-in below adds day 3 and leaves day 2
  // missed.
  Record().SignedDays = {1};
  SignIn()->RefreshDayStates();
  ASSERT_TRUE(SignIn()->DoNormalSignIn());
  const std::vector<ESignInStatus> third{Signed, Retroactive, Signed, Locked, Locked, Locked, Locked};
  ASSERT_EQ(Statuses(), third);
  // The first time is a day back, where counting from the start alone would give day 2. The second
  // is the original day again, an hour on, where day 3 must still count as signed.
  for (const DateTime when : {StartTime().AddDays(-1), StartTime().AddHours(1)}) {
    SCOPED_TRACE(when.Format("yyyy-MM-dd HH:mm"));
    OfflineMgr::Instance()->InitStartTime(nullptr, TimeDateExp::ToTimeStamp13(when));
    RunFrames(2);
    EXPECT_EQ(SignIn()->GetCurrentCycleDay(), 3);
    EXPECT_EQ(Statuses(), third);
    EXPECT_FALSE(SignIn()->CanClaimNormalSignToday());
  }
  // Once the clock passes the day last signed, the count moves on as usual and day 4 opens.
  Pass(Day);
  EXPECT_EQ(Statuses(), (std::vector{Signed, Retroactive, Signed, Available, Locked, Locked, Locked}));
}

// Else the week would stand on its first day, already signed, until the wrong clock's day came.
TEST_F(SignInManagerTest, AWeekBegunByAClockFarAheadStartsAgainToday) {
  SignIn()->RefreshDayStates();
  // Two days ahead is already too far, against the single day that is tolerated above; a year
  // ahead is treated the same way.
  for (const int daysAhead : {2, 365}) {
    SCOPED_TRACE(daysAhead);
    Record().CurrentCycleTimeHandler = std::make_shared<OfflineTimeHandler>(
        TimeDateExp::ToTimeStamp13(OfflineMgr::NowLocalTime() + TimeSpan::FromDays(daysAhead)), 0.0f);
    // Day 1 is marked as signed so that the claim at the end is possible only if the reset has
    // emptied the list.
    Record().SignedDays = {1};
    EXPECT_TRUE(Record().IsNeedResetCycle(7));
    SignIn()->RefreshDayStates();
    EXPECT_EQ(Record().CurrentCycleTimeHandler->StartTime().Date(), OfflineMgr::NowLocalTime().Date());
    EXPECT_EQ(SignIn()->GetCurrentCycleDay(), 1);
    EXPECT_TRUE(SignIn()->CanClaimNormalSignToday());
  }
}

TEST_F(SignInManagerTest, AMissedDayIsSignedOnlyThroughAVideoAndPaysItsBaseReward) {
  SignIn()->RefreshDayStates();
  Pass(3 * Day);
  EXPECT_EQ(Statuses(), (std::vector{Retroactive, Retroactive, Retroactive, Available, Locked, Locked, Locked}));
  ExpectWarning("补签必须通过广告完成");
  // A make-up asked for without an ad is refused with the warning above, and day 1 stays open for
  // the real one.
  EXPECT_FALSE(SignIn()->DoSignIn(1, false, true));
  const int64_t gold = Game().GoldCurrency();
  ASSERT_TRUE(SignIn()->DoRetroactiveSignIn(1));
  // Day 1's base reward is two small units of gold, not the four of its video reward.
  EXPECT_THAT(Game().GoldCurrency() - gold, SmallGold(2));
  EXPECT_TRUE(Record().IsDayRetroactive(1));
  EXPECT_EQ(SignIn()->GetTotalSignedDays(), 1);
  // That alone counts as today's sign-in, so the daily pop-up stays away.
  EXPECT_TRUE(SignIn()->IsTodaySigned());
  // The pop-up stays away once two things hold: today counts as signed, and the panel has been
  // marked as shown.
  SignIn()->MarkSignInPanelOpened();
  EXPECT_FALSE(SignIn()->ShouldShowSignInPanel());
  // Day 1 has left the make-up state, so a second attempt is refused instead of paying twice.
  ExpectWarning("第1天当前不是补签状态");
  EXPECT_FALSE(SignIn()->DoRetroactiveSignIn(1));
}

TEST_F(SignInManagerTest, RefusedSignInsChangeNothing) {
  SignIn()->RefreshDayStates();
  ASSERT_TRUE(SignIn()->DoNormalSignIn());
  // Three grounds for a refusal: the day is signed already, it is still to come, or the calendar
  // has no such day.
  ExpectWarning("第1天当前不能普通签到，状态：Signed");
  EXPECT_FALSE(SignIn()->DoNormalSignIn());
  ExpectWarning("第2天当前不能普通签到，状态：Locked");
  EXPECT_FALSE(SignIn()->DoSignIn(2, false, false));
  ExpectWarning("未找到第9天配置");
  EXPECT_FALSE(SignIn()->DoSignIn(9, false, false));
  // With braces this is a list that holds the one value 1, not a list of length 1.
  EXPECT_EQ(Record().SignedDays, std::vector{1});
  EXPECT_EQ(Record().CurrentCycleTotalSignedDays, 1);
}

TEST_F(SignInManagerTest, AnAdSignInOfAFreshDayLeavesItsBaseRewardToClaim) {
  SignIn()->RefreshDayStates();
  int64_t gold = Game().GoldCurrency();
  ASSERT_TRUE(SignIn()->DoAdSignIn());
  EXPECT_THAT(Game().GoldCurrency() - gold, SmallGold(4));
  EXPECT_TRUE(SignIn()->CanClaimNormalSignToday());
  // The balance is read afresh because the ad's grant may have been critical, so its exact size is
  // unknown here.
  gold = Game().GoldCurrency();
  ASSERT_TRUE(SignIn()->DoNormalSignIn());
  EXPECT_THAT(Game().GoldCurrency() - gold, SmallGold(2));
  EXPECT_FALSE(SignIn()->CanClaimNormalSignToday());
  ExpectWarning("第1天广告签到已领取");
  EXPECT_FALSE(SignIn()->DoAdSignIn());
  // The ad and the base reward are separate claims on one day, which counts once in the total.
  EXPECT_EQ(SignIn()->GetTotalSignedDays(), 1);
}

TEST_F(SignInManagerTest, SevenSignedDaysOfACycleUnlockTheSeedOnce) {
  for (int day = 1; day <= 7; ++day) {
    // As the panel does whenever it opens or a day is tapped.
    SignIn()->RefreshDayStates();
    if (day == 4) {
      // Missed, and signed the next day after a video.
      Pass(Day);
      SignIn()->RefreshDayStates();
      ASSERT_TRUE(SignIn()->DoRetroactiveSignIn(4));
      ASSERT_TRUE(SignIn()->DoNormalSignIn());
      // Days 4 and 5 are both done in this pass, so the counter skips one. The check below then
      // runs for day 5, and the clock moves on to day 6.
      ++day;
    } else {
      ASSERT_TRUE(SignIn()->DoNormalSignIn()) << day;
    }
    EXPECT_EQ(SignIn()->CanClaimCumulativeReward(), day == 7) << day;
    // The clock stays on day 7, since another day would begin a new week before the seed is
    // claimed.
    if (day < 7) Pass(Day);
  }
  EXPECT_FALSE(SeedFourIsUnlocked());
  ASSERT_TRUE(SignIn()->ClaimCumulativeReward());
  EXPECT_TRUE(SeedFourIsUnlocked());
  EXPECT_TRUE(SignIn()->HasClaimedCumulativeReward());
  // A second claim in the same week is refused.
  EXPECT_FALSE(SignIn()->ClaimCumulativeReward());

  // The next week's seven days offer it no more.
  for (int day = 1; day <= 7; ++day) {
    // The clock still stands on day 7 of the first week, so the day passes before the sign-in
    // here, not after it.
    Pass(Day);
    SignIn()->RefreshDayStates();
    ASSERT_TRUE(SignIn()->DoNormalSignIn()) << day;
  }
  // Seven signed days would earn the seed in a first week, but it has been taken, so the offer
  // stays closed. The history adds both weeks: 7 + 7 = 14.
  EXPECT_EQ(SignIn()->GetTotalSignedDays(), 7);
  EXPECT_FALSE(SignIn()->CanClaimCumulativeReward());
  EXPECT_EQ(Record().HistoryTotalSignedDays, 14);
}

TEST_F(SignInManagerTest, ThePanelIsOfferedFromLevelTwoUntilShownAndOnEachUnsignedDay) {
  Game().ResearchInstituteData->TotalExp = 0;
  EXPECT_FALSE(SignIn()->ShouldShowSignInPanel());
  Game().ResearchInstituteData->TotalExp = ExpOfLevel2;
  EXPECT_TRUE(SignIn()->ShouldShowSignInPanel());
  SignIn()->RefreshDayStates();
  ASSERT_TRUE(SignIn()->DoNormalSignIn());
  // Signed, but never shown by the queue.
  EXPECT_TRUE(SignIn()->ShouldShowSignInPanel());
  SignIn()->MarkSignInPanelOpened();
  EXPECT_FALSE(SignIn()->ShouldShowSignInPanel());
  // The mark of having been shown does not silence a new day that is still unsigned.
  Pass(Day);
  EXPECT_TRUE(SignIn()->ShouldShowSignInPanel());
}

// A day's name sits on its card, inside the card's edges, whatever state the card is in.
TEST_F(SignInManagerTest, EachDayOfTheCalendarHasItsNameOnItsCard) {
  Views().OpenView(UIPanel::SignPanel);
  // The cards are measured after the panel has had time to finish its opening motion.
  RunSeconds(MotionSeconds);
  for (int day = 1; day <= 7; ++day) {
    const Node& card = NodeOf(UIPanel::SignPanel, fmt::format("Day{}", day));
    const std::array<Vec3, 4> outer = card.WorldCorners();
    const std::array<Vec3, 4> inner = card.FindDescendant("Day")->WorldCorners();
    SCOPED_TRACE(day);
    // Corners 0 and 2 lie opposite each other, as the lowest and the highest point, so these four
    // comparisons cover the whole rectangle.
    EXPECT_GE(inner[0].x, outer[0].x);
    EXPECT_GE(inner[0].y, outer[0].y);
    EXPECT_LE(inner[2].x, outer[2].x);
    EXPECT_LE(inner[2].y, outer[2].y);
  }
}

}  // namespace
}  // namespace sprout
