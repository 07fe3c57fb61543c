#include <algorithm>
#include <functional>
#include <optional>

#include <fmt/format.h>

#include "collection/room/CollectionRoomOfflineIncomeService.h"
#include "collection/room/CollectionRoomSaveData.h"
#include "collection/room/CollectionRoomSaveGateway.h"
#include "cultivation/engine/autoskip/PlantV3ProtocolAutoSkipConfig.h"
#include "cultivation/engine/autoskip/PlantV3ProtocolAutoSkipTimeService.h"
#include "devtools/console/GMConsole.h"
#include "engine/scene/Node.h"
#include "engine/system/Clock.h"
#include "framework/text/TimeDateExp.h"
#include "game/startup/GameManager.h"
#include "game/startup/account/AccountGameData.h"
#include "game/startup/account/AccountSystemData.h"
#include "game/startup/clock/OfflineMgr.h"
#include "home/heat/HeatEngineConfig.h"
#include "home/heat/HeatEngineData.h"
#include "home/heat/HeatEngineManager.h"
#include "home/panels/UserPanel.h"
#include "home/shop/ClaimMoney.h"
#include "idle/AFKManager.h"
#include "institute/research/ResearchInstituteConfig.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "plants/model/PlantInventoryData.h"
#include "story/quests/QuestsPackage.h"
#include "support/Accounts.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr double Hour = 3600;
constexpr double Day = 86400;
constexpr int QuestId = 21001;
constexpr int QuestHours = 24;

AccountGameData& Game() {
  return *Account::Instance()->AccountGameData;
}

AccountSystemData& System() {
  return *Account::Instance()->AccountSystemData;
}

// A countdown of the game, started and read as its feature does.
struct Countdown {
  std::string_view Name;
  float Length;
  std::function<void()> Start;
  // What the feature has left of it, in seconds.
  std::function<float()> Left;
};

// Each as its feature starts it. The robot's session and the pass, which the player can buy as long as they like, last
// at least `atLeast` seconds.
std::vector<Countdown> Countdowns(float atLeast = 0) {
  const float session = std::max(360.0f, atLeast);
  const auto pass = std::make_shared<PlantV3ProtocolAutoSkipConfig>();
  pass->adGrantSeconds = std::max(600.0f, atLeast);
  return {
      {"the robot's session", session,
       [session] {
         AFKManager::Instance()->AddDuration(session);
         // As the robot's start button does, without the loop that plays.
         Game().AFKSessionTotalSeconds = Game().AFKAvailableDurationSeconds;
         Game().AFKActiveTimer = OfflineTimeHandler::CreateHandler(Game().AFKAvailableDurationSeconds);
         Game().AFKAvailableDurationSeconds = 0;
         Game().AFKIsSessionActive = true;
       },
       [] { return AFKManager::Instance()->RemainingSessionSeconds(); }},
      {"the shop's free card", ClaimMoney::ClaimCooldownSeconds,
       [] {
         System().GoldClaimTimeHandler = OfflineTimeHandler::CreateHandler(ClaimMoney::ClaimCooldownSeconds);
         Account::Instance()->Save(SaveData::System);
       },
       [] { return ClaimMoney::NormalTimeHandler()->RemainingTime(); }},
      {"the shop's card for a video", ClaimMoney::ClaimCooldownSeconds,
       [] {
         System().GoldAdTimeHandler = OfflineTimeHandler::CreateHandler(ClaimMoney::ClaimCooldownSeconds);
         Account::Instance()->Save(SaveData::System);
       },
       [] { return ClaimMoney::AdFreeTimeHandler()->RemainingTime(); }},
      {"the heat engine's cooldown", HeatEngineConfig::CooldownSeconds,
       [] {
         const Ref<HeatEngineManager> heat = HeatEngineManager::Instance();
         heat->Data().Overheat = HeatEngineConfig::OverheatMax - 1;
         heat->OnCultivationComplete();
       },
       [] { return HeatEngineManager::Instance()->CooldownRemainSeconds(); }},
      {"a daily quest's hours", QuestHours * 3600.0f,
       [] {
         Game().QuestsPackageData->CyclicQuests.Set(
             QuestId, std::make_shared<QuestRuntimeData>(QuestId, QuestState::Active, QuestHours));
       },
       [] {
         const auto& quest = Game().QuestsPackageData->CyclicQuests[QuestId];
         return quest->HasExpired() ? 0.0f : quest->ExpirationTimer->RemainingTime();
       }},
      {"the pass's activation", pass->AdGrantSeconds(),
       [pass] { PlantV3ProtocolAutoSkipTimeService().GrantAdTime(pass.get()); },
       [] { return PlantV3ProtocolAutoSkipTimeService().RemainingSeconds(); }},
  };
}

// What the first plant in the room has left of its freshness, or -1 for an empty room.
float Freshness() {
  const auto& slots = CollectionRoomSaveGateway::MainData()->PlantSlots;
  return slots.empty() ? -1.0f : slots.front()->PlantData->ExpirationHandler->RemainingTime();
}

// The countdowns, and the freshness of a plant put in the room alone.
std::vector<Countdown> AllThatLasts(float atLeast = 0) {
  std::vector<Countdown> all = Countdowns(atLeast);
  all.push_back({"the plant's freshness", float(Day),
                 [] {
                   CollectionRoomSaveGateway::MainData()->PlantSlots.clear();
                   EXPECT_TRUE(KeepAPlantInTheRoom());
                 },
                 Freshness});
  return all;
}

class CountdownClockTest : public EngineTest {
 protected:
  CountdownClockTest() { LoadAccountAndStartClock(); }

  // The game quits, with its ordinary save, and is launched with the device's clock showing `local`; with `record`,
  // the game document holds that record of the last run instead of the one the quit wrote.
  void LaunchAt(DateTime local, std::optional<std::string> record = {}) {
    Account::Instance()->FlushIfDirty();
    Restart();
    Clock::StartVirtual(local);
    if (record) LoadAccount()->AccountGameData->OfflineMgrTime = *record;
    LoadAccountAndStartClock();
    RunFrames();
  }

  // The start of the next case of a table: two days after the last one's, so later than the clock has ever read, and
  // every countdown of the last case has run out.
  DateTime NextCase() { return StartTime().AddDays(2.0 * ++_cases); }

  // A line typed into the developer console of this run, and its answer.
  static std::string Console(std::string_view line) {
    if (!GMConsole::Instance()) {
      Node::Create("GMConsole")->AddComponent<GMConsole>();
      RunFrames();
    }
    return GMConsole::Instance()->Execute(line).value_or("");
  }

 private:
  int _cases = 0;
};

TEST_F(CountdownClockTest, ACountdownNeverHasMoreLeftThanItsLengthAndRunsOnFromWhereTheClockLastReadIt) {
  struct WrongClock {
    std::string_view Name;
    // When the countdown starts, and when the game is launched again with the clock as it is then.
    DateTime Start, Later;
  };
  const DateTime ten = StartTime();
  for (const WrongClock& clock :
       {WrongClock{"set back a day", ten, ten.AddDays(-1)}, WrongClock{"set back a year", ten, ten.AddDays(-365)},
        WrongClock{"a year ahead, then right", ten.AddDays(365), ten},
        WrongClock{"a week ahead, then right", ten.AddDays(7), ten.AddSeconds(30)}}) {
    for (const Countdown& countdown : Countdowns()) {
      const std::string what = fmt::format("{}, the clock {}", countdown.Name, clock.Name);
      LaunchAt(clock.Start);
      countdown.Start();
      ASSERT_NEAR(countdown.Left(), countdown.Length, 1) << what;
      RunSeconds(20);

      LaunchAt(clock.Later);
      EXPECT_NEAR(countdown.Left(), countdown.Length - 20, 1) << what << ": what it had left when the game quit";
      RunSeconds(30);
      EXPECT_NEAR(countdown.Left(), countdown.Length - 50, 1) << what << ": it runs down as play goes";

      // Its new start is kept: a launch under the same clock a minute on finds it a minute shorter.
      LaunchAt(clock.Later.AddSeconds(60));
      EXPECT_NEAR(countdown.Left(), countdown.Length - 80, 1) << what << ": the start it took is saved";
    }
  }
}

TEST_F(CountdownClockTest, AClockSetBackTakesWhatACountdownHadLeftEvenWhenNothingReadsItThen) {
  for (const Countdown& countdown : Countdowns()) {
    LaunchAt(StartTime());
    countdown.Start();
    RunSeconds(20);
    // Two launches under the clock set back, of which the first reads no countdown of its own.
    LaunchAt(StartTime().AddDays(-1));
    LaunchAt(StartTime().AddDays(-1).AddSeconds(60));
    EXPECT_NEAR(countdown.Left(), countdown.Length - 80, 1) << countdown.Name;
  }
}

TEST_F(CountdownClockTest, AClockMovedBackWhileTheGameRunsTakesWhatACountdownHadLeft) {
  for (const Countdown& countdown : Countdowns()) {
    LaunchAt(StartTime());
    countdown.Start();
    RunSeconds(20);
    // As the developer console moves the clock.
    OfflineMgr::Instance()->InitStartTime({}, TimeDateExp::ToTimeStamp13(StartTime().AddDays(-1)));
    EXPECT_NEAR(countdown.Left(), countdown.Length - 20, 1) << countdown.Name;
    RunSeconds(30);
    EXPECT_NEAR(countdown.Left(), countdown.Length - 50, 1) << countdown.Name;
  }
}

TEST_F(CountdownClockTest, WhatALaunchAheadEndedStaysEndedWhenTheClockIsPutRight) {
  for (const Countdown& countdown : Countdowns()) {
    LaunchAt(StartTime());
    countdown.Start();
    ASSERT_GT(countdown.Left(), 0) << countdown.Name;
    LaunchAt(StartTime().AddDays(365));
    EXPECT_EQ(countdown.Left(), 0) << countdown.Name;
    LaunchAt(StartTime().AddSeconds(10));
    EXPECT_EQ(countdown.Left(), 0) << countdown.Name << ", once the clock is right";
  }
}

TEST_F(CountdownClockTest, APlantsFreshnessStartedByAClockAheadIsADayAgainAndOneGoneStaleStaysStale) {
  LaunchAt(StartTime().AddDays(365));
  ASSERT_TRUE(KeepAPlantInTheRoom());
  RunSeconds(20);
  LaunchAt(StartTime());
  EXPECT_NEAR(Freshness(), Day - 20, 1);
  // The room was written with the start that the clock moved.
  LaunchAt(StartTime().AddSeconds(60));
  EXPECT_NEAR(Freshness(), Day - 80, 1);

  // Stale at a launch two days on, and stale still with the clock put back.
  LaunchAt(StartTime().AddDays(2));
  EXPECT_EQ(Freshness(), 0);
  LaunchAt(StartTime().AddSeconds(120));
  EXPECT_EQ(Freshness(), 0);
}

TEST_F(CountdownClockTest, TheEveningReportWaitsNoLongerThanItsIntervalAfterAClockAhead) {
  const double interval = ResearchInstituteMgr::Config().EVENING_REPORT_INTERVAL_HOURS * 3600.0;
  // The morning's report taken with the device's clock two hours ahead, then the clock put right.
  LaunchAt(StartTime().AddHours(2));
  ASSERT_EQ(ResearchInstituteMgr::Instance()->TryClaimDailyReport(), "已领取日报奖励 +25 Exp");
  LaunchAt(StartTime());
  EXPECT_FALSE(ResearchInstituteMgr::Instance()->GetInfo().CanClaimEveningReport);
  Clock::Jump(interval - 60);
  EXPECT_FALSE(ResearchInstituteMgr::Instance()->GetInfo().CanClaimEveningReport);
  Clock::Jump(61);
  EXPECT_TRUE(ResearchInstituteMgr::Instance()->GetInfo().CanClaimEveningReport);
}

TEST_F(CountdownClockTest, TheProfileCountsNoDaysBelowTheFirstUnderAClockBeforeTheSaveBegan) {
  ASSERT_EQ(System().CreateTotalDays(), 1);
  for (const int daysBack : {2, 361}) {
    LaunchAt(StartTime().AddDays(-daysBack));
    EXPECT_EQ(System().CreateTotalDays(), 1) << daysBack;
    EXPECT_EQ(UserPanel::DayText(System().CreateTotalDays()), "研究所已运行<size=125%>1</size>天") << daysBack;
  }
  EXPECT_EQ(UserPanel::DayText(-2), "研究所已运行<size=125%>0</size>天");
  LaunchAt(StartTime().AddDays(3));
  EXPECT_EQ(System().CreateTotalDays(), 4);
}

// The next launch with the clock right, minutes after a launch under a clock set back: what lasts has lost only the
// time that passed.
TEST_F(CountdownClockTest, AClockSetBackAndThenRightTakesNothingAway) {
  struct Back {
    std::string_view Name;
    double Seconds;
  };
  for (const Back back :
       {Back{"an hour", Hour}, Back{"a day", Day}, Back{"a week", 7 * Day}, Back{"three years", 3 * 365 * Day}}) {
    for (const Countdown& countdown : AllThatLasts()) {
      const std::string what = fmt::format("{}, the clock set back {}", countdown.Name, back.Name);
      const DateTime right = NextCase();
      LaunchAt(right);
      countdown.Start();
      RunSeconds(20);
      LaunchAt(right.AddSeconds(-back.Seconds));
      EXPECT_NEAR(countdown.Left(), countdown.Length - 20, 1) << what;
      RunSeconds(10);

      LaunchAt(right.AddMinutes(3));
      EXPECT_NEAR(countdown.Left(), countdown.Length - 180, 1) << what << ", then right";
      // Of the three minutes, the game lived half a minute under the clock set back.
      EXPECT_NEAR(OfflineMgr::Instance()->OfflineTimeSpan().TotalSeconds(), 150, 1) << what << ", then right";
    }
  }
}

// A countdown started while the clock was set back keeps what it had once the clock is right.
TEST_F(CountdownClockTest, ACountdownStartedUnderAClockSetBackKeepsWhatItHadWhenTheClockIsRight) {
  for (const double back : {Hour, 7 * Day}) {
    for (const Countdown& countdown : AllThatLasts()) {
      const std::string what = fmt::format("{}, the clock set back {} s", countdown.Name, back);
      const DateTime right = NextCase();
      LaunchAt(right);
      LaunchAt(right.AddSeconds(-back));
      countdown.Start();
      RunSeconds(20);
      LaunchAt(right.AddMinutes(3));
      EXPECT_NEAR(countdown.Left(), countdown.Length - 180, 2) << what;
    }
  }
}

// Under a clock set back an hour, two hours of play take the clock past the time it read when the game quit; the next
// launch, with the clock right, counts only the hour that the clock still owed.
TEST_F(CountdownClockTest, PlayPastTheLastReadingUnderAClockSetBackAndThenRightTakesNothingAway) {
  for (const Countdown& countdown : AllThatLasts(4 * Hour)) {
    const std::string what(countdown.Name);
    const DateTime right = NextCase();
    LaunchAt(right);
    countdown.Start();
    RunSeconds(20);
    LaunchAt(right.AddSeconds(20 - Hour));
    Clock::Jump(2 * Hour);
    RunFrames();
    ASSERT_NEAR(countdown.Left(), countdown.Length - 20 - 2 * Hour, 2) << what;

    LaunchAt(right.AddHours(3));
    EXPECT_NEAR(countdown.Left(), countdown.Length - 3 * Hour, 2) << what << ", three hours after it began";
    EXPECT_NEAR(OfflineMgr::Instance()->OfflineTimeSpan().TotalSeconds(), Hour - 20, 2) << what;
  }
}

// The evening report waits its interval on the game's own time: a clock set back further than the interval and then
// right brings it no sooner.
TEST_F(CountdownClockTest, AClockSetBackAndThenRightBringsTheEveningReportNoSooner) {
  const double interval = ResearchInstituteMgr::Config().EVENING_REPORT_INTERVAL_HOURS * 3600.0;
  const DateTime right = StartTime().AddHours(1);
  LaunchAt(right);
  ASSERT_EQ(ResearchInstituteMgr::Instance()->TryClaimDailyReport(), "已领取日报奖励 +25 Exp");
  LaunchAt(right.AddSeconds(-interval - Hour));
  EXPECT_FALSE(ResearchInstituteMgr::Instance()->GetInfo().CanClaimEveningReport);
  LaunchAt(right.AddMinutes(5));
  EXPECT_FALSE(ResearchInstituteMgr::Instance()->GetInfo().CanClaimEveningReport);
  Clock::Jump(interval - 6 * 60);
  EXPECT_FALSE(ResearchInstituteMgr::Instance()->GetInfo().CanClaimEveningReport);
  Clock::Jump(2 * 60);
  EXPECT_TRUE(ResearchInstituteMgr::Instance()->GetInfo().CanClaimEveningReport);
}

// A plant fresh for longer than the cap on what the room may hold pending, and a launch under a clock set back
// between two launches three hours apart.
TEST_F(CountdownClockTest, AClockSetBackAndThenRightPaysTheRoomOnlyForTheTimeThatPassed) {
  constexpr int Rarity = 3;
  const auto room = [] { return CollectionRoomOfflineIncomeService::Instance(); };
  const auto threeHours = CollectionRoomOfflineIncomeService::CalculateLinearIncome(Rarity, 180);
  ASSERT_GT(threeHours.GoldAmount, 0);
  for (const double back : {7 * Day, Day}) {
    const std::string what = fmt::format("set back {} days", back / Day);
    const DateTime right = NextCase();
    LaunchAt(right);
    ASSERT_FALSE(room()->HasPendingIncome()) << what;
    ASSERT_TRUE(KeepAPlantInTheRoom(244 * Hour));

    LaunchAt(right.AddSeconds(-back));
    EXPECT_EQ(OfflineMgr::Instance()->OfflineTimeSpan(), TimeSpan()) << what;
    EXPECT_FALSE(room()->HasPendingIncome()) << what;

    LaunchAt(right.AddHours(3));
    EXPECT_NEAR(OfflineMgr::Instance()->OfflineTimeSpan().TotalSeconds(), 3 * Hour, 1) << what;
    const auto pending = room()->GetPendingIncome();
    EXPECT_NEAR(pending.OfflineSeconds, 3 * Hour, 1) << what;
    EXPECT_NEAR(pending.GoldAmount, threeHours.GoldAmount, 1) << what;
    EXPECT_NEAR(pending.RpAmount, threeHours.RpAmount, 1) << what;

    // Taken, and the room emptied, so that the next case's first launch is paid nothing.
    room()->ClaimPendingIncome(false, std::nullopt);
    CollectionRoomSaveGateway::MainData()->PlantSlots.clear();
    ASSERT_TRUE(CollectionRoomSaveGateway::SaveMainData());
  }
}

// Two hours into each, the clock is set an hour back.
TEST_F(CountdownClockTest, AClockSetBackByLessThanACountdownsAgeGivesItNothingBack) {
  constexpr double Age = 2 * Hour;
  struct Move {
    std::string_view Name;
    std::function<void(DateTime)> To;
  };
  const Move moves[] = {
      {"at a launch", [this](DateTime local) { LaunchAt(local); }},
      {"while the game runs",
       [](DateTime local) { OfflineMgr::Instance()->InitStartTime({}, TimeDateExp::ToTimeStamp13(local)); }},
      {"by the console's timefetch",
       [](DateTime local) {
         EXPECT_THAT(Console("timefetch " + local.Format("yyyy-MM-dd HH:mm:ss")),
                     StartsWith("<color=#00FF88>已模拟一次时间获取</color>"));
       }},
  };
  for (const Move& move : moves) {
    for (const Countdown& countdown : AllThatLasts(3 * Hour)) {
      const std::string what = fmt::format("{}, the clock set back an hour {}", countdown.Name, move.Name);
      const DateTime start = NextCase();
      LaunchAt(start);
      countdown.Start();
      Clock::Jump(Age);
      RunFrames();
      ASSERT_NEAR(countdown.Left(), countdown.Length - Age, 1) << what;

      move.To(start.AddSeconds(Age - Hour));
      EXPECT_NEAR(countdown.Left(), countdown.Length - Age, 1) << what;
      RunSeconds(30);
      EXPECT_NEAR(countdown.Left(), countdown.Length - Age - 30, 1) << what << ": it runs down as play goes";
    }
  }
}

TEST_F(CountdownClockTest, TimeFetchSetsTheClockToTheTimeItIsGiven) {
  Clock::Jump(600);
  RunFrames();
  // Behind the clock and ahead of it.
  for (const DateTime given : {DateTime(2026, 3, 5, 9), DateTime(2026, 4, 1, 12, 30, 15)}) {
    const std::string text = given.Format("yyyy-MM-dd HH:mm:ss");
    EXPECT_THAT(Console("timefetch " + text), HasSubstr("当前时间: " + text));
    EXPECT_NEAR((OfflineMgr::NowLocalTime() - given).TotalSeconds(), 0, 0.01) << text;
    RunFrames();
    EXPECT_EQ(TimeDateExp::GetDateTime13(GameManager::Instance()->CurrentTime).Format("yyyy-MM-dd HH:mm:ss"), text);
  }
}

// What the game wrote before it kept its own time: the start of the run and its length.
std::string RunRecord(DateTime start, double seconds, std::string_view more = "") {
  return fmt::format(R"({{"timestamp":{{"_value":{}}},"duration":{}{}}})", TimeDateExp::ToTimeStamp13(start), seconds,
                     more);
}

TEST_F(CountdownClockTest, ARunRecordFromBeforeTheGameKeptItsOwnTimeCountsTheAbsenceFromTheRunsEnd) {
  // The shop's free card.
  const Countdown card = Countdowns()[1];
  card.Start();
  LaunchAt(StartTime().AddHours(3), RunRecord(StartTime(), 20));
  EXPECT_NEAR(OfflineMgr::Instance()->OfflineTimeSpan().TotalSeconds(), 3 * Hour - 20, 0.1);
  EXPECT_NEAR(card.Left(), card.Length - 3 * Hour, 1);
  // The record written now keeps the game's own time, and the next launch counts on from this run's end.
  RunSeconds(10);
  LaunchAt(StartTime().AddHours(4));
  EXPECT_NEAR(OfflineMgr::Instance()->OfflineTimeSpan().TotalSeconds(), Hour - 10, 0.1);
  EXPECT_NEAR(card.Left(), card.Length - 4 * Hour, 1);
}

TEST_F(CountdownClockTest, ADamagedOffsetIsReportedAndTheAbsenceIsStillCountedFromTheRunsEnd) {
  constexpr std::string_view Warning = "[OfflineMgr] 上次运行的时间记录有损坏的字段";
  ExpectWarning(std::string(Warning));
  // The shop's free card.
  const Countdown card = Countdowns()[1];
  for (const std::string_view damage : {R"(,"lived":-5)", R"(,"lived":"soon")", R"(,"lived":1E+300)",
                                        R"(,"latest":1772416800000,"livedAtLatest":-1)"}) {
    const DateTime start = NextCase();
    LaunchAt(start);
    card.Start();
    const int warned = CountLogged(Warning);
    LaunchAt(start.AddHours(3), RunRecord(start, 20, damage));
    EXPECT_EQ(CountLogged(Warning) - warned, 1) << damage;
    EXPECT_NEAR(OfflineMgr::Instance()->OfflineTimeSpan().TotalSeconds(), 3 * Hour - 20, 0.1) << damage;
    EXPECT_NEAR(card.Left(), card.Length - 3 * Hour, 1) << damage;
  }
}

// A damaged field of the record costs only itself: the run's end counts, and so does the offset that the rest proves.
TEST_F(CountdownClockTest, ADamagedFieldOfTheRunRecordCostsOnlyItself) {
  constexpr std::string_view Warning = "[OfflineMgr] 上次运行的时间记录有损坏的字段";
  ExpectWarning(std::string(Warning));
  struct Damage {
    std::string_view Name;
    // The fields after the run's start and length, given the run's end in milliseconds.
    std::function<std::string(int64_t)> Fields;
    // The offset of the game's own time that the launch keeps.
    double Offset;
  };
  for (const Damage& damage :
       {Damage{"a latest reading that is no number", [](int64_t) { return R"(,"lived":86400,"latest":"x")"; }, Day},
        Damage{"a latest reading too large to hold", [](int64_t) { return R"(,"lived":86400,"latest":1e30)"; }, Day},
        Damage{"a latest reading past the calendar", [](int64_t) { return R"(,"latest":99999999999999999)"; }, 0},
        Damage{"an offset that is no number, below what the latest reading proves",
               [](int64_t end) { return fmt::format(R"(,"lived":"x","latest":{},"livedAtLatest":0)", end + 86400000); },
               Day},
        Damage{"a negative offset, below what the latest reading proves",
               [](int64_t end) { return fmt::format(R"(,"lived":-5,"latest":{},"livedAtLatest":0)", end + 86400000); },
               Day}}) {
    const DateTime start = NextCase();
    const int warned = CountLogged(Warning);
    const int64_t end = TimeDateExp::ToTimeStamp13(start.AddSeconds(20));
    LaunchAt(start.AddHours(3), RunRecord(start, 20, damage.Fields(end)));
    EXPECT_EQ(CountLogged(Warning) - warned, 1) << damage.Name;
    EXPECT_NEAR(OfflineMgr::Instance()->OfflineTimeSpan().TotalSeconds(), 3 * Hour - 20, 0.1) << damage.Name;
    EXPECT_NEAR((OfflineMgr::LivedNow() - OfflineMgr::NowLocalTime()).TotalSeconds(), damage.Offset, 0.1)
        << damage.Name;
  }
}

// A launch ahead passes its time, which nothing on the device tells from time that passed. With the clock put right,
// that launch's absence is nothing, and the absences after it count as usual without waiting for the clock.
TEST_F(CountdownClockTest, AfterALaunchAheadAndTheClockPutRightTheAbsenceCountsAsUsual) {
  struct Launch {
    DateTime Local;
    double Absence;
  };
  const DateTime ten = StartTime();
  for (const Launch launch :
       {Launch{ten.AddDays(1), Day}, Launch{ten.AddMinutes(10), 0}, Launch{ten.AddHours(3), 3 * Hour - 10 * 60}}) {
    LaunchAt(launch.Local);
    EXPECT_NEAR(OfflineMgr::Instance()->OfflineTimeSpan().TotalSeconds(), launch.Absence, 1)
        << launch.Local.Format("yyyy-MM-dd HH:mm");
  }
}

}  // namespace
}  // namespace sprout
