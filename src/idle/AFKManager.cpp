/*
 * Runs the idle robot's session, its control loop and its income count on top of the account's
 * saved data. Time is granted into a pending budget, starting a session moves that budget into a
 * countdown, and a coroutine then steps the agent of the current screen until the session ends,
 * the robot yields or the loop is cancelled. Most entry points call NormalizeSessionState first,
 * so an expired session is closed before anything is decided. The control state ties the parts
 * together: it tells whether the overlay stays open and whether income is read live or from the
 * frozen amounts, so income must be frozen before the state changes.
 */
#include "idle/AFKManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/flow/Waits.h"
#include "engine/system/Clock.h"
#include "framework/loop/GameUpdateMgr.h"
#include "framework/saves/SaveData.h"
#include "framework/text/TimeDateExp.h"
#include "game/startup/GameManager.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "game/startup/assets/GameConstConfig.h"
#include "game/startup/clock/OfflineMgr.h"
#include "game/startup/clock/OfflineTimeHandler.h"
#include "idle/AFKActionRunner.h"
#include "idle/AFKPageAgents.h"
#include "story/dialogue/StoryManager.h"
#include "ui/view/SW_Controller.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

// 150 milliseconds become 0.15 seconds; the division is done in float, since whole numbers would
// give 0.
constexpr float LoopDelaySeconds = float(AFKManager::LoopDelayMilliseconds) / 1000.0f;

// Counts the loops that are running, however each ends.
struct LoopCount {
  // The count goes up here and down in the destructor, so a return, a cancellation or a failure in
  // the coroutine all balance it.
  explicit LoopCount(int& count) : Count(count) { ++Count; }
  ~LoopCount() { --Count; }
  // A copy would count down a second time for a single count up.
  LoopCount(const LoopCount&) = delete;
  LoopCount& operator=(const LoopCount&) = delete;
  int& Count;
};

}  // namespace

AFKManager::AFKManager()
    : _actionRunner(std::make_shared<AFKActionRunner>()),
      _pageAgents(CreateAFKPageAgents()),
      // The capsule cinematic plays on the run screen at a new evolution and closes itself: it is part of the
      // robot's road, not a screen that the player opened.
      _controllableFocusPanels{
          "HomePanel",    "ArchivePanel",   "PlantV3HostPanel",     "AssessmentLoadingPanel", "EvaluationResultPanel",
          "AFKMaskPanel", "AchievementTip", "CultivateLoadingPanel"} {}

AFKManager::~AFKManager() = default;

void AFKManager::OnCreateMge() {
  // Registered as an updater so that the check does not depend on a loop or a query.
  GameUpdateMgr::Instance()->AddUpdater({this, &AFKManager::WatchSessionEnd});
}

// The loop notices the end of the session at its next step. With no loop running, the robot yielded or stopped by a
// failure, nothing may ask until the player does, and the summary and the home's held pop-ups would wait for that.
void AFKManager::WatchSessionEnd() {
  // These checks come first because GameData throws without a loaded account, and this runs also
  // before login.
  if (!_hasTakenControlSinceLaunch || !Account::IsLoaded()) return;
  const std::shared_ptr<AccountGameData>& data = Account::Instance()->AccountGameData;
  if (!data || (!data->AFKIsSessionActive && !data->AFKActiveTimer) || HasActiveSessionInternal()) return;
  NormalizeSessionState();
}

// ---- Documents and configuration

const AFKRobotConfig& AFKManager::RobotConfig() const {
  const std::shared_ptr<GameConstConfig> constants = GameConstConfig::Instance();
  if (!constants || !constants->AFKRobotConfig) {
    throw std::runtime_error("the idle robot needs AFKRobotConfig in GameConstConfig");
  }
  return *constants->AFKRobotConfig;
}

AccountGameData& AFKManager::GameData() const {
  const Ref<Account> account = Account::Instance();
  if (!account || !account->AccountGameData) throw std::runtime_error("the idle robot needs a logged-in account");
  return *account->AccountGameData;
}

// Changes to the game document are made in place, so each method that alters it calls this
// afterwards.
void AFKManager::MarkGameDirty() const {
  Account::Instance()->Save(SaveData::Game);
}

int64_t AFKManager::LiveGold() const {
  return GameData().GoldCurrency();
}

int64_t AFKManager::LiveRp() const {
  return GameData().PointCurrency();
}

// ---- Session and budget

bool AFKManager::HasActiveSessionInternal() const {
  // Flag, timer and time left must all agree. This check changes nothing, which lets
  // NormalizeSessionState use it without calling itself.
  const AccountGameData& data = GameData();
  return data.AFKIsSessionActive && data.AFKActiveTimer && data.AFKActiveTimer->RemainingTime() > 0;
}

bool AFKManager::HasActiveSession() {
  NormalizeSessionState();
  return HasActiveSessionInternal();
}

bool AFKManager::HasPendingDuration() {
  NormalizeSessionState();
  return GameData().AFKAvailableDurationSeconds > 0;
}

float AFKManager::AvailableDurationSeconds() {
  NormalizeSessionState();
  return GameData().AFKAvailableDurationSeconds;
}

float AFKManager::RemainingSessionSeconds() {
  NormalizeSessionState();
  return HasActiveSessionInternal() ? GameData().AFKActiveTimer->RemainingTime() : 0.0f;
}

// With no session the bar is full while a budget waits and empty otherwise. In a session it is the
// share left: 150 of 600 seconds gives 0.25.
float AFKManager::SessionProgress() {
  NormalizeSessionState();
  const AccountGameData& data = GameData();
  if (!HasActiveSessionInternal()) return data.AFKAvailableDurationSeconds > 0 ? 1.0f : 0.0f;
  const float total = data.AFKSessionTotalSeconds;
  // The negated comparison also turns away a total that is not a number, and zero never reaches
  // the division.
  if (!(total > 0)) return 0;
  const float remaining = data.AFKActiveTimer->RemainingTime();
  // Dividing by the larger of the two keeps the share at 1 or below even when more time remains
  // than the stored total.
  const float ratio = remaining / std::max(total, remaining);
  if (!(ratio >= 0)) return 0;
  return std::min(ratio, 1.0f);
}

bool AFKManager::CanStartSession() {
  NormalizeSessionState();
  return !HasActiveSessionInternal() && GameData().AFKAvailableDurationSeconds > 0;
}

// True for a blocked or detached robot as well as a yielded one, as long as the session still has
// time.
bool AFKManager::CanResumeControl() {
  NormalizeSessionState();
  return HasActiveSessionInternal() && _controlState != AFKControlState::Controlling;
}

// A yield to a story or a panel leaves this true; a yield by the player turns it false until the
// next start or resume.
bool AFKManager::IsRuntimeControlActive() {
  NormalizeSessionState();
  return _hasTakenControlSinceLaunch && HasActiveSessionInternal() && _yieldReason != AFKYieldReason::User;
}

bool AFKManager::HasEndedSessionSummary() {
  NormalizeSessionState();
  return _hasEndedSessionSummary;
}

void AFKManager::NormalizeSessionState() {
  AccountGameData& data = GameData();
  const AFKRobotConfig& config = RobotConfig();
  // A stored level below 1 counts as unset and takes the default; others are clamped to the
  // configured range. The document is marked for saving just when this changes something, as
  // queries come here often.
  const int level = config.ClampLevel(data.AFKRobotLevel < 1 ? config.DefaultLevel() : data.AFKRobotLevel);
  if (level != data.AFKRobotLevel) {
    data.AFKRobotLevel = level;
    MarkGameDirty();
  }
  if (HasActiveSessionInternal()) return;
  // With flag and timer both cleared there is nothing left to close. This makes the steps below
  // run once per session, and lets a listener of the event query the manager again without
  // repeating them.
  if (!data.AFKIsSessionActive && !data.AFKActiveTimer) return;

  data.AFKIsSessionActive = false;
  data.AFKActiveTimer = nullptr;
  data.AFKSessionTotalSeconds = 0;
  // Must come before the state changes: the freeze inside it skips a yielded round, and setting
  // Detached first would count what the player earned after the yield.
  MarkIncomeRoundEnded();
  MarkGameDirty();
  EventManager::Instance()->SendEvent(GameEventCode::AFK_SessionEnded);
  // A loop waiting in the Detached state is not cancelled here; it finds the session gone at its
  // next pass and returns.
  if (_controlState == AFKControlState::Controlling || _controlState == AFKControlState::Blocked) {
    StopControlLoopOnly();
  }
  SetControlState(AFKControlState::Detached);
  // Comes last, since the overlay depends on both the summary flag and the control state set
  // above.
  RefreshMaskPanel();
}

// In a session the timer is replaced and the total restarts from it: 100 seconds left plus 360
// gives 460 for both, so the progress bar is full again. Without one, the seconds join the pending
// budget. The negated test also drops a value that is not a number.
void AFKManager::AddDuration(float seconds) {
  NormalizeSessionState();
  if (!(seconds > 0)) return;
  AccountGameData& data = GameData();
  if (HasActiveSessionInternal()) {
    const float total = data.AFKActiveTimer->RemainingTime() + seconds;
    data.AFKActiveTimer = OfflineTimeHandler::CreateHandler(total);
    data.AFKSessionTotalSeconds = total;
  } else {
    data.AFKAvailableDurationSeconds += seconds;
    data.AFKSessionTotalSeconds = data.AFKAvailableDurationSeconds;
  }
  MarkGameDirty();
}

// Raises the time to a floor instead of adding: with 100 seconds left, asking for 360 gives 360,
// while 500 left stays 500. In a session the total is set to the result, so progress is measured
// from here on.
void AFKManager::EnsureDurationAtLeast(float seconds) {
  NormalizeSessionState();
  if (!(seconds > 0)) return;
  AccountGameData& data = GameData();
  if (HasActiveSessionInternal()) {
    const float total = std::max(data.AFKActiveTimer->RemainingTime(), seconds);
    data.AFKActiveTimer = OfflineTimeHandler::CreateHandler(total);
    data.AFKSessionTotalSeconds = total;
  } else {
    if (data.AFKAvailableDurationSeconds >= seconds) return;
    data.AFKAvailableDurationSeconds = seconds;
    data.AFKSessionTotalSeconds = seconds;
  }
  MarkGameDirty();
}

// Makes no check of its own: the caller must have found a positive budget and no running session.
// The budget is copied into the total and the timer before it is cleared, or the session would
// start with nothing.
void AFKManager::StartSession() {
  AccountGameData& data = GameData();
  data.AFKSessionTotalSeconds = data.AFKAvailableDurationSeconds;
  data.AFKActiveTimer = OfflineTimeHandler::CreateHandler(data.AFKSessionTotalSeconds);
  data.AFKAvailableDurationSeconds = 0;
  data.AFKIsSessionActive = true;
  MarkGameDirty();
}

bool AFKManager::TryStartSessionAndControl() {
  NormalizeSessionState();
  if (HasActiveSessionInternal()) return TryResumeControl();
  if (!(GameData().AFKAvailableDurationSeconds > 0)) return false;
  StartSession();
  BeginIncomeRound(true);
  _hasTakenControlSinceLaunch = true;
  // Set before the loop starts, so that it cannot overwrite a state the loop has chosen.
  SetControlState(AFKControlState::Detached);
  StartControlLoop();
  return true;
}

bool AFKManager::TryResumeControl() {
  NormalizeSessionState();
  if (!HasActiveSessionInternal()) return false;
  // Earnings are counted afresh from the current amounts, so what the player gained while the
  // robot was yielded is left out.
  ResumeIncomeRound();
  _hasTakenControlSinceLaunch = true;
  SetControlState(AFKControlState::Detached);
  StartControlLoop();
  return true;
}

void AFKManager::YieldByUser() {
  NormalizeSessionState();
  if (HasActiveSessionInternal()) {
    // Ends tracking before the yield, so a session that runs out under the player's control shows
    // no summary. A system yield keeps tracking and still leads to one.
    StopIncomeRoundSummary();
    EnterYieldedState(AFKYieldReason::User);
    return;
  }
  if (_hasEndedSessionSummary) {
    _hasEndedSessionSummary = false;
    RefreshMaskPanel();
  }
  StopRuntimeControlInternal(AFKControlState::Detached);
}

void AFKManager::DismissEndedSessionSummary() {
  if (!_hasEndedSessionSummary) return;
  _hasEndedSessionSummary = false;
  RefreshMaskPanel();
}

// ---- Yielding

bool AFKManager::TryYieldBySystemGate() {
  NormalizeSessionState();
  if (!HasActiveSessionInternal()) return false;
  const AFKYieldReason reason = ResolveSystemYieldReason();
  YieldBySystem(reason);
  return reason != AFKYieldReason::None;
}

// The first match wins: a story playing over the open main panel is reported as Story.
AFKYieldReason AFKManager::ResolveSystemYieldReason() const {
  SW_Controller* const ui = UIManager::Instance();
  const Ref<StoryManager> story = StoryManager::Instance();
  if ((ui && ui->IsOpenedView(UIPanel::StoryPanel)) || (story && story->IsPlaying())) return AFKYieldReason::Story;
  if (ui && ui->IsOpenedView(UIPanel::AFKMainPanel)) return AFKYieldReason::MainPanel;
  if (ShouldYieldByFocusedPanel()) return AFKYieldReason::ExternalPanel;
  return AFKYieldReason::None;
}

bool AFKManager::ShouldYieldByFocusedPanel() const {
  SW_Controller* const ui = UIManager::Instance();
  if (!ui) return false;
  // The controller keeps naming the last focused view after it has closed, when no other can take the focus; a
  // closed view has no focus to yield to.
  const Ref<SW_AbstractView> focus = ui->CurFocusView();
  const std::string name = focus && focus->IsOpen() ? focus->Table() : std::string();
  // No focused view is no reason to yield; an open one outside the list is.
  return !name.empty() && !_controllableFocusPanels.contains(name);
}

void AFKManager::YieldBySystem(AFKYieldReason reason) {
  if (reason != AFKYieldReason::None) EnterYieldedState(reason);
}

void AFKManager::EnterYieldedState(AFKYieldReason reason) {
  // Frozen while the old state still stands, because the freeze does nothing once the state is
  // Yielded. A second yield therefore keeps the amounts of the first.
  FreezeCurrentIncomeProfit();
  StopControlLoopOnly();
  _controlState = AFKControlState::Yielded;
  _yieldReason = reason;
  RefreshMaskPanel();
}

// Leaving Yielded clears the reason, so a reason other than None is found just together with that
// state.
void AFKManager::SetControlState(AFKControlState state) {
  _controlState = state;
  if (state != AFKControlState::Yielded) _yieldReason = AFKYieldReason::None;
}

void AFKManager::StopRuntimeControlInternal(AFKControlState state) {
  StopControlLoopOnly();
  SetControlState(state);
  RefreshMaskPanel();
}

// A detached or blocked robot keeps the overlay too, so it does not flicker while screens change;
// a summary keeps it open without a session.
bool AFKManager::ShouldKeepMaskOpen() {
  return _hasEndedSessionSummary || (HasActiveSessionInternal() && _controlState != AFKControlState::Yielded);
}

// Acts just on a difference between wanted and actual, so the loop can call it on every pass
// without reopening the panel.
void AFKManager::RefreshMaskPanel() {
  SW_Controller* const ui = UIManager::Instance();
  if (!ui) return;
  const bool keepOpen = ShouldKeepMaskOpen();
  const bool isOpen = ui->IsOpenedView(UIPanel::AFKMaskPanel);
  if (keepOpen && !isOpen) {
    ui->OpenView(UIPanel::AFKMaskPanel);
  } else if (!keepOpen && isOpen) {
    ui->CloseView(UIPanel::AFKMaskPanel);
  }
}

// ---- The control loop

void AFKManager::StartControlLoop() {
  // The previous loop is cancelled first, so that two loops do not drive the screen together.
  StopControlLoopOnly();
  _controlCts = std::make_unique<CancellationSource>();
  // Not awaited: it ends by itself, and logs a failure that ends it.
  ControlLoopAsync(_controlCts->Token());
}

void AFKManager::StopControlLoopOnly() {
  if (!_controlCts) return;
  // Cleared before the cancel, so that whatever runs from here on sees no loop.
  const std::unique_ptr<CancellationSource> source = std::move(_controlCts);
  source->Cancel();
}

// The first agent that can attach wins, so the order of the list is the priority.
std::shared_ptr<IAFKPageAgent> AFKManager::TryGetCurrentAgent() const {
  for (const std::shared_ptr<IAFKPageAgent>& agent : _pageAgents) {
    if (agent && agent->CanAttach()) return agent;
  }
  return nullptr;
}

// None of these results ends the loop: a blocked or interrupted step is followed by another pass
// after the delay.
void AFKManager::HandleStepResult(AFKStepResult result) {
  switch (result) {
    case AFKStepResult::Blocked:
      SetControlState(AFKControlState::Blocked);
      break;
    case AFKStepResult::Interrupt:
      SetControlState(AFKControlState::Detached);
      break;
    default:
      SetControlState(AFKControlState::Controlling);
      break;
  }
  RefreshMaskPanel();
}

// Each pass checks the session, then the yield gate, then the agent, and takes at most one step.
// The local agent pointer keeps the agent alive across the wait even if the list is replaced
// meanwhile.
Task<> AFKManager::ControlLoopAsync(CancellationToken token) {
  const LoopCount running(_runningLoops);
  try {
    while (!token.IsCancelled()) {
      NormalizeSessionState();
      if (!HasActiveSessionInternal()) co_return;
      if (TryYieldBySystemGate()) co_return;
      const std::shared_ptr<IAFKPageAgent> agent = TryGetCurrentAgent();
      if (!agent) {
        SetControlState(AFKControlState::Detached);
        RefreshMaskPanel();
      } else if (!agent->CanExecuteNext()) {
        SetControlState(AFKControlState::Blocked);
        RefreshMaskPanel();
      } else {
        SetControlState(AFKControlState::Controlling);
        RefreshMaskPanel();
        const AFKStepResult result = co_await _actionRunner->RunAsync(agent, token);
        // A step may return normally after a stop. Without this check the old loop would write its
        // result over the state set by the stop or by a newer loop.
        if (token.IsCancelled()) co_return;
        // The step took time, so the session may have run out or a story may have opened; both are
        // checked again before the result is applied.
        NormalizeSessionState();
        if (!HasActiveSessionInternal()) co_return;
        if (TryYieldBySystemGate()) co_return;
        HandleStepResult(result);
      }
      co_await Delay(LoopDelaySeconds, token);
    }
  } catch (const Cancelled&) {
    // A stop or a yield: nothing to report.
  } catch (const std::exception& failure) {
    Log::Error("[AFK] The robot stopped playing after a failure: {}", failure.what());
  }
}

// ---- Round income

void AFKManager::BeginIncomeRound(bool reset) {
  _incomeStartGoldCurrency = LiveGold();
  _incomeStartRpCurrency = LiveRp();
  if (reset) {
    _currentRoundGoldIncome = 0;
    _currentRoundRpIncome = 0;
  }
  _hasEndedSessionSummary = false;
  _isIncomeTracking = true;
  _shouldShowEndSummaryOnFinish = true;
}

void AFKManager::ResumeIncomeRound() {
  _incomeStartGoldCurrency = LiveGold();
  _incomeStartRpCurrency = LiveRp();
  _currentRoundGoldIncome = 0;
  _currentRoundRpIncome = 0;
  _isIncomeTracking = true;
  _shouldShowEndSummaryOnFinish = true;
}

// Tracking follows the session: with none running, the amounts stay at zero and no summary is due.
void AFKManager::ResetCurrentRoundIncome() {
  _incomeStartGoldCurrency = LiveGold();
  _incomeStartRpCurrency = LiveRp();
  _hasEndedSessionSummary = false;
  _currentRoundGoldIncome = 0;
  _currentRoundRpIncome = 0;
  const bool active = HasActiveSessionInternal();
  _isIncomeTracking = active;
  _shouldShowEndSummaryOnFinish = active;
}

// The flag is handed over and cleared, so a round that was never tracked, or that the player
// ended, yields no summary.
void AFKManager::MarkIncomeRoundEnded() {
  FreezeCurrentIncomeProfit();
  _hasEndedSessionSummary = _shouldShowEndSummaryOnFinish;
  _isIncomeTracking = false;
  _shouldShowEndSummaryOnFinish = false;
}

void AFKManager::StopIncomeRoundSummary() {
  FreezeCurrentIncomeProfit();
  _isIncomeTracking = false;
  _shouldShowEndSummaryOnFinish = false;
  _hasEndedSessionSummary = false;
}

void AFKManager::FreezeCurrentIncomeProfit() {
  // Only a tracked round has a baseline; after a launch there is none, and the current amounts are no income.
  if (!_isIncomeTracking) return;
  // A yield froze the round already: what the player earns after it is not the robot's.
  if (_controlState == AFKControlState::Yielded) return;
  // From 1000 gold to 1250 is an income of 250; a fall to 900 counts as 0, not as a loss.
  _currentRoundGoldIncome = std::max<int64_t>(0, LiveGold() - _incomeStartGoldCurrency);
  _currentRoundRpIncome = std::max<int64_t>(0, LiveRp() - _incomeStartRpCurrency);
}

// While this is false the income queries answer with the frozen amounts, so they stand still
// during a yield.
bool AFKManager::ShouldUseLiveProfit() {
  return _isIncomeTracking && HasActiveSessionInternal() && _controlState != AFKControlState::Yielded;
}

int64_t AFKManager::CurrentRoundGoldIncome() {
  return ShouldUseLiveProfit() ? std::max<int64_t>(0, LiveGold() - _incomeStartGoldCurrency) : _currentRoundGoldIncome;
}

int64_t AFKManager::CurrentRoundRpIncome() {
  return ShouldUseLiveProfit() ? std::max<int64_t>(0, LiveRp() - _incomeStartRpCurrency) : _currentRoundRpIncome;
}

// ---- Levels

int AFKManager::RobotLevel() {
  const AFKRobotConfig& config = RobotConfig();
  const int stored = GameData().AFKRobotLevel;
  return config.ClampLevel(stored < 1 ? config.DefaultLevel() : stored);
}

int AFKManager::MaxRobotLevel() {
  return RobotConfig().MaxLevel();
}

bool AFKManager::CanUpgradeRobot() {
  return RobotLevel() < MaxRobotLevel();
}

const AFKRobotLevelConfig& AFKManager::CurrentRobotLevelConfig() {
  return RobotConfig().GetLevel(RobotLevel());
}

NaturalStrategyType AFKManager::NaturalStrategy() {
  return CurrentRobotLevelConfig().NaturalStrategy();
}

PrecisionStrategyType AFKManager::PrecisionStrategy() {
  return CurrentRobotLevelConfig().PrecisionStrategy();
}

ExtremeStrategyType AFKManager::ExtremeStrategy() {
  return CurrentRobotLevelConfig().ExtremeStrategy();
}

// The price belongs to the level being left, and the top level answers 0 whatever its entry holds.
int AFKManager::NextRobotUpgradeGoldCost() {
  return CanUpgradeRobot() ? CurrentRobotLevelConfig().UpgradeGoldCost() : 0;
}

float AFKManager::CursorMoveDurationSeconds() {
  return CurrentRobotLevelConfig().CursorMoveDurationSeconds();
}

float AFKManager::DirectGrantSeconds() {
  return RobotConfig().DirectGrantSeconds();
}

int AFKManager::DirectGrantGoldCost() {
  return RobotConfig().DirectGrantGoldCost();
}

AFKRobotUpgradeResult AFKManager::TryUpgradeRobot() {
  if (RobotLevel() >= MaxRobotLevel()) return AFKRobotUpgradeResult::MaxLevel;
  // Read before the level rises, since afterwards it would be the price of the following upgrade.
  // Holding exactly the cost is enough.
  const int cost = NextRobotUpgradeGoldCost();
  if (LiveGold() < cost) return AFKRobotUpgradeResult::NotEnoughGold;
  EventManager::Instance()->SendEvent(GameEventCode::AddGold, -cost, false);
  GameData().AFKRobotLevel = RobotConfig().ClampLevel(RobotLevel() + 1);
  MarkGameDirty();
  return AFKRobotUpgradeResult::Success;
}

PlantV3StrategySet AFKManager::GetPlantV3StrategySet() {
  const AFKRobotLevelConfig& level = CurrentRobotLevelConfig();
  PlantV3StrategySet set;
  set.Natural = level.NaturalStrategy();
  set.Precision = level.PrecisionStrategy();
  set.Extreme = level.ExtremeStrategy();
  return set;
}

// ---- Grants and formatting

DateTime AFKManager::GetCurrentLocalTime() {
  const DateTime trusted = OfflineMgr::NowLocalTime();
  if (trusted != DateTime()) return trusted;
  if (GameManager::HasInstance()) {
    const Ref<GameManager> game = GameManager::Instance();
    if (game && game->CurrentTime > 0) {
      const DateTime stamped = TimeDateExp::GetDateTime13(game->CurrentTime);
      if (stamped != DateTime()) return stamped;
    }
  }
  return Clock::Now();
}

// Counts 0 to 2 read the configured list. From 3 on the grant lasts until midnight: at 22:30 it is
// 5400 seconds.
float AFKManager::GetAdGrantSeconds(int grantCountToday) {
  if (grantCountToday < UnlimitedAdGrantStartCount) return RobotConfig().GetAdGrantSeconds(grantCountToday);
  const DateTime now = GetCurrentLocalTime();
  const double seconds = (now.Date().AddDays(1) - now).TotalSeconds();
  return float(std::max(seconds, 0.0));
}

std::string AFKManager::FormatClockTime(float seconds) {
  // At most some 68 years, which is far past anything the budget holds and keeps the arithmetic in range.
  constexpr double Longest = double(std::numeric_limits<int32_t>::max());
  // Rounding up keeps a running countdown from showing zero early: 3661.2 becomes 3662, shown as
  // 01:01:02. Negative, infinite and undefined values give 00:00:00.
  const double whole = std::isfinite(seconds) && seconds > 0 ? std::min(std::ceil(double(seconds)), Longest) : 0;
  const auto total = int64_t(whole);
  return fmt::format("{:02}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

}  // namespace sprout
