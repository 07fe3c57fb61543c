/*
 * Drives the running game through pauses, quits, restarts, midnight and clock changes, and checks
 * what is saved, measured and reset. Time is virtual: a test moves it with Clock::Jump or
 * Clock::StartVirtual and then runs frames so that the game notices. Restart ends one launch and
 * loading the account begins the next, so whatever a test expects to find again must have gone
 * through the files in between.
 */
#include "engine/assets/Packages.h"
#include "engine/host/Application.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "framework/saves/SaveManager.h"
#include "framework/text/TimeDateExp.h"
#include "game/startup/GameManager.h"
#include "game/startup/account/AccountRecords.h"
#include "game/startup/assets/AssetManager.h"
#include "game/startup/clock/OfflineMgr.h"
#include "platform/device/VibratorImp.h"
#include "support/Accounts.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using GameManagerTest = EngineTest;

constexpr double Hour = 3600;
constexpr std::string_view NewDayLine = "检测到跨天";

// Reads the game document afresh from its file, to tell what was written from what the account
// still holds in memory.
std::shared_ptr<AccountGameData> GameDocumentOnDisk() {
  return SaveManager::Instance()->Load<AccountGameData>(SaveData::Game, Account::Instance()->LocalId());
}

TEST_F(GameManagerTest, BeforeTheAccountIsLoadedPauseAndQuitMakeAndSaveNothing) {
  GameManager::Instance()->Rouse();
  Application::Get().SetPaused(true);
  Application::Get().Quitting.Emit();
  // HasInstance only asks; a call to Instance() here would create the very object whose absence is
  // checked.
  EXPECT_FALSE(Account::HasInstance() || AssetManager::HasInstance() || OfflineMgr::HasInstance());
  EXPECT_THAT(Files::List(DataFolder()), testing::IsEmpty());
}

TEST_F(GameManagerTest, PauseAndQuitWriteButFramesDoNot) {
  const Ref<Account> account = LoadAccountAndStartClock();
  account->AccountGameData->Currency.Write(40);
  RunSeconds(1);
  EXPECT_EQ(GameDocumentOnDisk()->GoldCurrency(), 0);
  Application::Get().SetPaused(true);
  EXPECT_EQ(GameDocumentOnDisk()->GoldCurrency(), 40);

  Application::Get().SetPaused(false);
  GameManager::Instance()->EndAutoSave();
  RunFrames();
  EXPECT_FALSE(account->IsDirty(SaveData::Game));
  account->AccountGameData->Currency.Write(50);
  account->AccountSystemData->SEValue = 0.5f;
  // Only the system document is marked by name here, yet the restart has to bring back the 50 gold
  // as well.
  account->Save(SaveData::System);
  Restart();
  EXPECT_EQ(LoadAccount()->AccountGameData->GoldCurrency(), 50);
  EXPECT_EQ(LoadAccount()->AccountSystemData->SEValue, 0.5f);
}

TEST_F(GameManagerTest, AnAbsenceIsMeasuredAndRecordedAsSettledAtOnce) {
  LoadAccountAndStartClock();
  EXPECT_EQ(OfflineMgr::Instance()->OfflineTimeSpan(), TimeSpan());
  RunSeconds(5);
  Restart();
  Clock::StartVirtual(Clock::Now().AddHours(3));
  LoadAccountAndStartClock();
  EXPECT_NEAR(OfflineMgr::Instance()->OfflineTimeSpan().TotalSeconds(), 3 * Hour, 0.1);
  EXPECT_TRUE(GameManager::Instance()->HasCheckOffline);

  // The file already holds the current time, so a launch that broke off now would not have the
  // same three hours counted again at the next one.
  const auto recorded = QJsonUtility::ToObject<OfflineMgr::TimeNode>(GameDocumentOnDisk()->OfflineMgrTime);
  EXPECT_EQ(recorded->timestamp.Read(), GameManager::Instance()->CurrentTime);
}

// Text that does not parse, JSON of the wrong shape and numbers out of reason all count as no
// absence. The 9000000000000000000 still fits a signed 64-bit integer, so its type alone does not
// rule it out.
TEST_F(GameManagerTest, AnIncredibleRecordOfThePreviousRunMeansNoAbsence) {
  for (const char* record : {"{torn", "[1]", R"({"timestamp":{"_value":900000000000},"duration":1})",
                             R"({"timestamp":{"_value":9000000000000000000}})",
                             R"({"timestamp":{"_value":1700000000000},"duration":1E+30})"}) {
    Restart();
    // The record goes in after the account loads and before the clock starts, which is when it is
    // read.
    LoadAccount()->AccountGameData->OfflineMgrTime = record;
    LoadAccountAndStartClock();
    EXPECT_EQ(OfflineMgr::Instance()->OfflineTimeSpan(), TimeSpan()) << record;
  }
}

TEST_F(GameManagerTest, CrossingMidnightResetsTheDailyCountersOnce) {
  const Ref<Account> account = LoadAccountAndStartClock();
  AccountSystemData& system = *account->AccountSystemData;
  PeriodicityNumber& grants = *account->AccountGameData->CurHangUpLevelCount;
  const int dailyGrants = grants.Read();
  system.AdShowCount->Write(0);
  grants.Write(0);
  // The clock starts at ten in the morning: 14 hours less a second, plus half a second of frames,
  // stops just short of midnight, and the next second crosses it.
  Clock::Jump(14 * Hour - 1);
  RunSeconds(0.5);
  EXPECT_EQ(system.AdShowCount->Read(), 0);
  EXPECT_EQ(system.CreateTotalDays(), 1);

  RunSeconds(1);
  EXPECT_EQ(system.AdShowCount->Read(), 99);
  EXPECT_EQ(grants.Read(), dailyGrants);
  EXPECT_EQ(system.CreateTotalDays(), 2);
  EXPECT_TRUE(account->IsDirty(SaveData::System));
  // One grant is used after the reset; a second reset would bring the count back to dailyGrants
  // and fail the check after the restart.
  grants.Add(-1);
  RunSeconds(5);
  EXPECT_EQ(CountLogged(NewDayLine), 1);

  const int userNumber = system.UserNumber;
  Restart();
  LoadAccountAndStartClock();
  EXPECT_EQ(LoadAccount()->AccountGameData->CurHangUpLevelCount->Read(), dailyGrants - 1);
  EXPECT_EQ(LoadAccount()->AccountSystemData->CreateDateTime(), StartTime());
  EXPECT_EQ(LoadAccount()->AccountSystemData->UserNumber, userNumber);
}

TEST_F(GameManagerTest, MovingTheClockBackCountsAsADayChangeButGainsNothing) {
  const Ref<Account> account = LoadAccountAndStartClock();
  account->AccountSystemData->AdShowCount->Write(0);
  // A day back, which the day's records wait out; a stored day further ahead would give way as a wrong clock's.
  OfflineMgr::Instance()->InitStartTime(nullptr, TimeDateExp::ToTimeStamp13(StartTime().AddDays(-1)));
  RunFrames(3);
  EXPECT_EQ(CountLogged(NewDayLine), 1);
  EXPECT_EQ(account->AccountSystemData->AdShowCount->Read(), 0);
}

TEST_F(GameManagerTest, CountdownsRunThroughSleepAndRestarts) {
  const Ref<Account> account = LoadAccountAndStartClock();
  const auto countdown = OfflineTimeHandler::CreateHandler(60);
  const auto stopwatch = OfflineTimeHandler::CreateHandler(0);
  Clock::Jump(10);
  RunFrames();
  // Extra time counts as time already passed: of 60 seconds, 10 have run and 30 more are taken
  // off, which leaves 20.
  countdown->AddExtraTime(30);
  EXPECT_NEAR(countdown->RemainingTime(), 20, 0.1);
  EXPECT_TRUE(stopwatch->HasCountComplete());
  EXPECT_NEAR(stopwatch->CurDuration(), 10, 0.1);

  account->AccountGameData->AFKActiveTimer = countdown;
  Restart();
  Clock::StartVirtual(Clock::Now().AddSeconds(15));
  const auto loaded = LoadAccountAndStartClock()->AccountGameData->AFKActiveTimer;
  EXPECT_NEAR(loaded->RemainingTime(), 5, 0.1);
  RunSeconds(5.2);
  EXPECT_TRUE(loaded->HasCountComplete());
}

struct RecordedMotor : VibratorImp {
  void Vibrator_Normal(float duration, int scale) override {
    // The pulse is recorded before the throw, so a failed attempt is counted as well.
    Pulses.emplace_back(duration, scale);
    if (IsBroken) throw std::runtime_error("no motor");
  }

  bool IsBroken = false;
  std::vector<std::pair<float, int>> Pulses;
};

TEST_F(GameManagerTest, VibrationFollowsTheSettingAndStopsForGoodAfterAFailure) {
  const auto motor = std::make_shared<RecordedMotor>();
  Singletons::Put<VibratorImp>(motor);
  float& strength = LoadAccount()->AccountSystemData->ShakeValue;
  GameManager::Instance()->Vibrator(VibratorScale::Big);
  strength = 0;
  GameManager::Instance()->Vibrator(VibratorScale::Big);
  strength = 1;
  motor->IsBroken = true;
  ExpectWarning("后续将跳过震动调用：no motor");
  GameManager::Instance()->Vibrator(VibratorScale::Small);
  GameManager::Instance()->Vibrator(VibratorScale::Small);
  // Four calls leave two pulses: the second is silent because the strength is 0, the third fails
  // after being recorded, and the fourth does not reach the motor.
  EXPECT_THAT(motor->Pulses, testing::ElementsAre(std::pair(80.0f, 80), std::pair(40.0f, 20)));
}

}  // namespace
}  // namespace sprout
