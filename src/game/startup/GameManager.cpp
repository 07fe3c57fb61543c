/*
 * Keeps the game's time and has its progress saved for the whole run. InitSystemTime leads through
 * StartClock to UpdateOfflineTime, and only after the absence is settled do the two frame updaters
 * start: one follows the clock and looks for a new day, the other marks progress. CurrentTime is
 * shared by the clock methods, which hand it to both account documents. InitMgr must run before
 * ScriptRegist, which uses the script made there. Pause and quit are where the marked progress is
 * written, and finished ads write the game document too.
 */
#include "game/startup/GameManager.h"

#include <utility>

#include "engine/host/Application.h"
#include "engine/system/Clock.h"
#include "framework/loop/GameUpdateMgr.h"
#include "framework/settings/GameGlobalConfig.h"
#include "framework/text/TimeDateExp.h"
#include "game/startup/account/Account.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "game/startup/clock/OfflineMgr.h"
#include "game/startup/clock/OfflineTimeLoader.h"
#include "game/startup/states/GameStateManager.h"
#include "game/startup/states/StartupFailure.h"
#include "home/achievements/AchievementMgr.h"
#include "home/economy/SystemScript.h"
#include "home/heat/HeatEngineManager.h"
#include "platform/analytics/AnalysisEventMgr.h"
#include "platform/device/VibratorImp.h"
#include "server/Nimbo.h"
#include "server/NimboBootstrap.h"
#include "ui/view/UIManager.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

// For each step of VibratorScale, at full strength.
constexpr float VibrationMilliseconds = 40;
constexpr int VibrationAmplitude = 20;

std::string StampToText(int64_t stamp) {
  return TimeDateExp::GetDateTime13(stamp).Format(TimeDateExp::DefaultFormat);
}

}  // namespace

void GameManager::InitMgr() {
  _script = std::make_shared<SystemScript>();
  Application& application = Application::Get();
  application.KeepsScreenAwake = true;
  application.PauseChanged.Add(this, &GameManager::OnPauseChanged);
  application.Quitting.Add(this, &GameManager::OnQuitting);
}

void GameManager::ScriptRegist() {
  _script->Active();
}

void GameManager::Inited() {
  HasCheckOffline = false;
  // With 0 the next refresh adopts its own day, without taking it for a day crossed.
  _lastDayKey = 0;
}

void GameManager::InitSystemTime(Callback<> callback) {
  const auto onTimeKnown = [this, callback](int64_t curTime) {
    // A time that comes over the network comes long after the steps that asked for it.
    RunStartupSteps([&] {
      // The clock goes first because InitializeNimbo may run `callback` within the call, and that
      // must find the absence settled.
      StartClock(curTime);
      InitializeNimbo(callback);
    });
  };
  std::make_shared<OfflineTimeLoader>()->LoadTime({this, onTimeKnown}, true);
}

void GameManager::StartClock(int64_t curTime) {
  // 0 means that no network time came; the device's clock stands in.
  CurrentTime = curTime != 0 ? curTime : TimeDateExp::ToTimeStamp13(Clock::Now());
  Log::Info("System Time: {2} curTime = {0} | {1}", curTime, curTime > 0 ? StampToText(curTime) : "无网络时间",
            StampToText(CurrentTime));
  // The offline manager gets its start time before UpdateOfflineTime asks it for the present time
  // and the absence.
  OfflineMgr::Instance()->InitStartTime(nullptr, CurrentTime);
  UpdateOfflineTime();
  StartTimeMonitor();
  StartAutoSave();
}

void GameManager::UpdateOfflineTime() {
  RefreshCurrentTime(false);
  const Ref<Account> account = Account::Instance();
  const TimeSpan absence = OfflineMgr::Instance()->OfflineTimeSpan();
  // Both documents learn the time before OfflineControl reads the countdowns they hold.
  account->AccountSystemData->UpdateCurrentTime(CurrentTime);
  account->AccountGameData->UpdateCurrentTime(CurrentTime);
  account->OfflineControl(absence);
  // The income is on the disk already. Unless this run's record is too, a crash has the absence paid again.
  account->FlushIfDirty();
}

void GameManager::StartTimeMonitor() {
  // The exchange reads the flag and sets it in one step, so a second InitSystemTime adds no second
  // updater.
  if (std::exchange(_hasStartedTimeMonitor, true)) return;
  GameUpdateMgr::Instance()->AddUpdater({this, &GameManager::OnClockTick});
}

int GameManager::GetDayKey(DateTime time) {
  // 7 March 2024 gives 20240000 + 300 + 7 = 20240307.
  return time.Year() * 10000 + time.Month() * 100 + time.Day();
}

void GameManager::RefreshCurrentTime(bool checkNewDay) {
  DateTime now = OfflineMgr::NowLocalTime();
  // A default DateTime stands for no trusted time. The last known time then holds still, and the
  // device's clock serves only when there is none.
  if (now == DateTime()) now = CurrentTime > 0 ? TimeDateExp::GetDateTime13(CurrentTime) : Clock::Now();
  CurrentTime = TimeDateExp::ToTimeStamp13(now);

  const int dayKey = GetDayKey(now);
  if (_lastDayKey == 0) _lastDayKey = dayKey;
  // Without the check, a differing day leaves the old key in place, so the next clock tick still
  // finds the change. Several days skipped at once make a single crossing.
  if (dayKey == _lastDayKey || !checkNewDay) return;
  _lastDayKey = dayKey;
  OnCrossDay(now);
}

// CurrentTime is already the new day's here. The event goes last, so that its listeners find the
// documents and the heat brought up to date.
void GameManager::OnCrossDay(DateTime now) {
  Log::Info("检测到跨天，刷新每日数据：{0}", now.Format("yyyy-MM-dd HH:mm:ss"));
  Account::Instance()->AccountSystemData->RefreshDailyState(CurrentTime);
  Account::Instance()->AccountGameData->RefreshDailyState(CurrentTime);
  HeatEngineManager::Instance()->CheckDailyReset();
  // For the screens left open, which show the new day from now on.
  EventManager::Instance()->SendEvent(GameEventCode::DayChanged);
}

// Takes `callback` by value, since the coroutine may go on after its caller has returned. Missing
// settings, a client already started and a start that answers false all still reach the callback.
Task<> GameManager::InitializeNimbo(Callback<> callback) {
  const std::shared_ptr<GameGlobalConfig> settings = GameGlobalConfig::Instance();
  if (!settings || !settings->HasNimboConfig()) {
    Log::Info("[GameManager] 未配置 Nimbo 参数，跳过初始化。");
  } else if (!Nimbo::IsInitialized()) {
    // Through the bootstrap, so that the login state shares this start and does not make another.
    if (co_await NimboBootstrap::StartOnceAsync("[GameManager] Nimbo 初始化失败，后续流程继续：")) {
      Log::Info("[GameManager] Nimbo 初始化完成。");
    }
  }
  callback();
}

void GameManager::StartAutoSave() {
  if (std::exchange(_hasStartedAutoSave, true)) return;
  GameUpdateMgr::Instance()->AddUpdater({this, &GameManager::MarkProgress});
}

void GameManager::EndAutoSave() {
  // Does nothing unless the auto-save runs; clearing the flag lets StartAutoSave add the updater
  // again.
  if (!std::exchange(_hasStartedAutoSave, false)) return;
  GameUpdateMgr::Instance()->RemoveUpdater({this, &GameManager::MarkProgress});
}

void GameManager::MarkProgress() {
  if (OfflineMgr::HasInstance()) OfflineMgr::Instance()->UpdateHistoryTime();
  Account::Instance()->Save(SaveData::Game);
}

void GameManager::SaveProgress() {
  // Marking makes the game document dirty, so the flush writes it first, then the system
  // document's changes and the files that wait on it.
  MarkProgress();
  Account::Instance()->FlushIfDirty();
}

// This manager is there from the start of the boot, long before the account can be loaded.
void GameManager::OnPauseChanged(bool paused) {
  if (paused && Account::IsLoaded()) SaveProgress();
}

void GameManager::OnQuitting() {
  // Without this, Instance() below would make and load an account merely to quit.
  if (!Account::IsLoaded()) return;
  TrackExitOnce("application_quit");
  SaveProgress();
}

void GameManager::ExitGame() {
  TrackExitOnce("exit_game");
  GameStateManager::Instance()->OpenState(GameState::GameExit);
}

void GameManager::TrackExitOnce(std::string_view exitType) {
  // The first exit type wins: after ExitGame, the quit that follows saves but sends no second
  // snapshot.
  if (std::exchange(_hasTrackedExitSnapshot, true)) return;
  // A failure of the analytics must not cost the save that follows.
  Guarded("the exit snapshot", [&] { AnalysisEventMgr::Instance()->TrackExitPageSnapshot(exitType); });
}

void GameManager::Vibrator(VibratorScale scale) {
  if (_disableVibrator) return;
  try {
    const float shake = Account::Instance()->AccountSystemData->ShakeValue;
    if (shake <= 0) return;
    const int steps = int(scale);
    // The player's strength changes only the duration: Big (4) at 0.5 lasts 0.5 * 40 * 4 = 80 ms,
    // with amplitude 20 * 4 = 80 at any strength.
    VibratorImp::Instance()->Vibrator_Normal(shake * VibrationMilliseconds * float(steps), VibrationAmplitude * steps);
  } catch (const std::exception& error) {
    // One exception turns vibration off for as long as this manager lives, so later calls neither
    // throw nor log again.
    _disableVibrator = true;
    Log::Warning("[GameManager] 震动模块初始化失败，后续将跳过震动调用：{}", error.what());
  }
}

void GameManager::OnAdMask(bool isOpen) {
  if (isOpen) {
    UIManager::Instance()->OpenView(UIPanel::MaskPanel);
  } else {
    UIManager::Instance()->CloseView(UIPanel::MaskPanel);
  }
}

void GameManager::OnGlobalVideoAdComplete(bool isComplete) {
  AnalysisEventMgr::Instance()->TrackAdWatchComplete(isComplete);
  // A video broken off is tracked, but brings no sound, achievement or heat.
  if (!isComplete) return;
  AudioManagerExpend::PlaySoundEffect(SeAudio::AD_Complete);
  AchievementMgr::Instance()->Push(AchievementCode::WatchAd, 1);
  HeatEngineManager::Instance()->OnAdWatched();
}

void GameManager::OnGlobalVideoAdAsked(const std::string&, const std::string&) {
  HeatEngineManager::Instance()->OnAdAsked();
}

void GameManager::OnGlobalVideoAdAnswered(bool isComplete) {
  if (!isComplete) return;
  // Writes at once instead of waiting for a pause; changes in the system document follow once the
  // game document is written.
  Account::Instance()->ForceSave(SaveData::Game);
}

}  // namespace sprout
