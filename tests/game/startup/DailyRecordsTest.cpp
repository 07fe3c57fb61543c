#include <functional>

#include "cultivation/engine/autoskip/PlantV3ProtocolAutoSkipConfig.h"
#include "cultivation/engine/autoskip/PlantV3ProtocolAutoSkipTimeService.h"
#include "engine/system/Clock.h"
#include "framework/settings/GameGlobalConfig.h"
#include "game/startup/account/AccountRecords.h"
#include "home/heat/HeatEngineData.h"
#include "home/heat/HeatEngineManager.h"
#include "home/signin/SignInManager.h"
#include "home/signin/SignInPlayerData.h"
#include "idle/screens/AFKDailyGrantRecord.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "support/Accounts.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

// The records that keep a day of their own, read across launches at which the clock reads another day: a day turns
// only forward, and a day that a wrong clock left far ahead gives way.
class DailyRecordsTest : public EngineTest {
 protected:
  DailyRecordsTest() { LoadAccountAndStartClock(); }

  // Quits and launches again with the device's clock set to `local`; the trusted clock starts from it, as it does
  // with no time server.
  void LaunchAt(DateTime local) {
    ASSERT_TRUE(Account::Instance()->ForceSave(SaveData::Game));
    ASSERT_TRUE(Account::Instance()->ForceSave(SaveData::System));
    Clock::StartVirtual(local);
    Restart();
    LoadAccountAndStartClock();
    RunFrames(2);
  }

  // What the player has done today with a record, and whether the record still shows it.
  struct Record {
    std::string_view Name;
    std::function<void()> Use;
    std::function<bool()> IsKept;
  };

  static HeatEngineData& Heat() { return HeatEngineManager::Instance()->Data(); }
  static ResearchInstituteData& Institute() { return *Account::Instance()->AccountGameData->ResearchInstituteData; }
  static AccountSystemData& System() { return *Account::Instance()->AccountSystemData; }

  static std::vector<Record> Records() {
    return {
        {"heat and stars",
         [] {
           HeatEngineManager::Instance()->CheckDailyReset();
           Heat().Heat = 120;
           Heat().Stars = 4;
           Heat().FirstAdUsed = true;
         },
         [] {
           HeatEngineManager::Instance()->CheckDailyReset();
           return Heat().Heat == 120 && Heat().Stars == 4 && Heat().FirstAdUsed;
         }},
        {"the robot's gold grant and ladder",
         [] {
           AFKDailyGrantRecord record;
           record.EnsureDailyGrantState();
           record.MarkDirectGrantClaimed();
           record.TakeAdGrant();
         },
         [] {
           AFKDailyGrantRecord record;
           record.EnsureDailyGrantState();
           return record.HasClaimedDirectTimeToday() && record.AdGrantCountToday() == 1;
         }},
        {"the pass's free activation",
         [] {
           PlantV3ProtocolAutoSkipConfig config;
           ASSERT_GT(PlantV3ProtocolAutoSkipTimeService().GrantDailyFreeTime(&config), 0);
         },
         [] { return !PlantV3ProtocolAutoSkipTimeService().IsDailyFreeGrantAvailable(); }},
        {"the institute's day",
         [] {
           ResearchInstituteMgr::Instance()->GetInfo();
           Institute().TodaySubmitCount = 3;
         },
         [] { return ResearchInstituteMgr::Instance()->GetInfo().TodaySubmitCount == 3; }},
        {"the day's video count",
         [] {
           System().RefreshDailyState(0);
           System().AdShowCount->Add(-5);
         },
         [] {
           System().RefreshDailyState(0);
           return System().AdShowCount->Read() == GameGlobalConfig::Instance()->EveryDayAdLimit - 5;
         }},
        {"the day's sign-in", [] { SignInManager::PlayerData().MarkDaySigned(1, false, false, false); },
         [] { return SignInManager::PlayerData().IsTodaySigned(); }},
    };
  }

  void UseAll() {
    for (const Record& record : Records()) {
      record.Use();
    }
  }
  void ExpectAll(bool kept, std::string_view when) {
    for (const Record& record : Records()) {
      EXPECT_EQ(record.IsKept(), kept) << record.Name << ", " << when;
    }
  }
};

TEST_F(DailyRecordsTest, AClockSetBackADayAndThenRightKeepsTheDay) {
  UseAll();
  ExpectAll(true, "the same day");
  LaunchAt(StartTime().AddDays(-1).AddHours(2));
  ExpectAll(true, "the clock set back a day");
  LaunchAt(StartTime().AddHours(3));
  ExpectAll(true, "the clock right again");
  LaunchAt(StartTime().AddDays(1));
  ExpectAll(false, "the next day");
}

// The institute's new day dates the pass's free activation; taken under a clock set back a day, it stays that day's,
// and is not free again when the clock is right.
TEST_F(DailyRecordsTest, APassTakenWhileAClockSetBackHoldsItsDayStaysTakenWhenItIsRight) {
  // The game makes the institute at each launch.
  ResearchInstituteMgr::Instance()->GetInfo();
  ASSERT_TRUE(PlantV3ProtocolAutoSkipTimeService().IsDailyFreeGrantAvailable());
  LaunchAt(StartTime().AddDays(-1).AddHours(2));
  ResearchInstituteMgr::Instance()->GetInfo();
  PlantV3ProtocolAutoSkipConfig config;
  ASSERT_GT(PlantV3ProtocolAutoSkipTimeService().GrantDailyFreeTime(&config), 0);
  LaunchAt(StartTime().AddHours(3));
  ResearchInstituteMgr::Instance()->GetInfo();
  EXPECT_FALSE(PlantV3ProtocolAutoSkipTimeService().IsDailyFreeGrantAvailable());
  LaunchAt(StartTime().AddDays(1));
  ResearchInstituteMgr::Instance()->GetInfo();
  EXPECT_TRUE(PlantV3ProtocolAutoSkipTimeService().IsDailyFreeGrantAvailable());
}

TEST_F(DailyRecordsTest, ADayLeftByAClockAYearAheadOrBehindGivesWayWhenItIsRight) {
  for (const int years : {1, -1}) {
    const DateTime wrong = Clock::Now().AddDays(365 * years);
    const DateTime right = Clock::Now().AddDays(1);
    LaunchAt(wrong);
    UseAll();
    LaunchAt(right);
    ExpectAll(false, years > 0 ? "right after a year ahead" : "right after a year behind");
  }
}

}  // namespace
}  // namespace sprout
