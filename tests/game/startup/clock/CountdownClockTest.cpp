#include <functional>

#include <fmt/format.h>

#include "collection/room/CollectionRoomSaveData.h"
#include "collection/room/CollectionRoomSaveGateway.h"
#include "cultivation/engine/autoskip/PlantV3ProtocolAutoSkipConfig.h"
#include "cultivation/engine/autoskip/PlantV3ProtocolAutoSkipTimeService.h"
#include "engine/system/Clock.h"
#include "framework/text/TimeDateExp.h"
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

std::vector<Countdown> Countdowns() {
  static const PlantV3ProtocolAutoSkipConfig pass = [] {
    PlantV3ProtocolAutoSkipConfig config;
    config.adGrantSeconds = 600;
    return config;
  }();
  return {
      {"the robot's session", 360,
       [] {
         AFKManager::Instance()->AddDuration(360);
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
      {"the pass's activation", pass.AdGrantSeconds(), [] { PlantV3ProtocolAutoSkipTimeService().GrantAdTime(&pass); },
       [] { return PlantV3ProtocolAutoSkipTimeService().RemainingSeconds(); }},
  };
}

class CountdownClockTest : public EngineTest {
 protected:
  CountdownClockTest() { LoadAccountAndStartClock(); }

  // The game quits, with its ordinary save, and is launched with the device's clock showing `local`.
  void LaunchAt(DateTime local) {
    Account::Instance()->FlushIfDirty();
    Restart();
    Clock::StartVirtual(local);
    LoadAccountAndStartClock();
    RunFrames();
  }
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
  const auto freshness = [] {
    const auto& slots = CollectionRoomSaveGateway::MainData()->PlantSlots;
    return slots.empty() ? -1.0f : slots.front()->PlantData->ExpirationHandler->RemainingTime();
  };
  LaunchAt(StartTime().AddDays(365));
  ASSERT_TRUE(KeepAPlantInTheRoom());
  RunSeconds(20);
  LaunchAt(StartTime());
  EXPECT_NEAR(freshness(), Day - 20, 1);
  // The room was written with the start that the clock moved.
  LaunchAt(StartTime().AddSeconds(60));
  EXPECT_NEAR(freshness(), Day - 80, 1);

  // Stale at a launch two days on, and stale still with the clock put back.
  LaunchAt(StartTime().AddDays(2));
  EXPECT_EQ(freshness(), 0);
  LaunchAt(StartTime().AddSeconds(120));
  EXPECT_EQ(freshness(), 0);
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

}  // namespace
}  // namespace sprout
