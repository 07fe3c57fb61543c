#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/flow/Cancellation.h"
#include "engine/flow/Task.h"
#include "engine/system/DateTime.h"
#include "framework/singletons/MgrBase.h"
#include "idle/AFKRobotConfig.h"
#include "idle/IAFKPageAgent.h"
#include "idle/strategy/PlantV3StrategySet.h"

namespace sprout {

class AFKActionRunner;
struct AccountGameData;
class Node;

enum class AFKControlState {
  // No loop runs, or the loop finds no screen it can drive.
  Detached = 0,
  Controlling = 1,
  // A screen it drives is in front, but cannot take a step now.
  Blocked = 2,
  // Handed back to the player: YieldReason says why.
  Yielded = 3,
};
ENUM_NAMES(AFKControlState, Detached, Controlling, Blocked, Yielded)

enum class AFKYieldReason { None = 0, User = 1, Story = 2, MainPanel = 3, ExternalPanel = 4 };
ENUM_NAMES(AFKYieldReason, None, User, Story, MainPanel, ExternalPanel)

enum class AFKRobotUpgradeResult { Success = 0, MaxLevel = 1, NotEnoughGold = 2 };
ENUM_NAMES(AFKRobotUpgradeResult, Success, MaxLevel, NotEnoughGold)

// The idle robot: the player's budget of idle time, the session that spends it on the game's own time, and the loop
// that plays the screen in front through its page agent while the robot holds control.
//
// Most queries are not const: they first close a session that has run out, which may send AFK_SessionEnded, open or
// close the overlay and cancel the loop, even from inside one of the loop's own waits.
class AFKManager : public MgrBase<AFKManager> {
 public:
  static constexpr int LoopDelayMilliseconds = 150;
  // From this many ad grants in a day on, a grant fills the budget up to local midnight.
  static constexpr int UnlimitedAdGrantStartCount = 3;

  AFKManager();
  ~AFKManager() override;

  // The session and the budget.
  bool HasActiveSession();
  bool HasPendingDuration();
  float AvailableDurationSeconds();
  float RemainingSessionSeconds();
  // 0..1, for the progress bars.
  float SessionProgress();
  bool CanStartSession();
  bool CanResumeControl();
  // A session runs and the player has not stopped the robot since it was last started or resumed in this launch. The
  // home holds its pop-ups back while this is true.
  bool IsRuntimeControlActive();
  // A session ran out during a tracked round, and the overlay shows what it earned.
  bool HasEndedSessionSummary();

  AFKControlState ControlState() const { return _controlState; }
  AFKYieldReason YieldReason() const { return _yieldReason; }

  // The robot's level.
  int RobotLevel();
  int MaxRobotLevel();
  bool CanUpgradeRobot();
  const AFKRobotLevelConfig& CurrentRobotLevelConfig();
  NaturalStrategyType NaturalStrategy();
  PrecisionStrategyType PrecisionStrategy();
  ExtremeStrategyType ExtremeStrategy();
  int NextRobotUpgradeGoldCost();
  float CursorMoveDurationSeconds();
  float DirectGrantSeconds();
  int DirectGrantGoldCost();
  // Throws when the main constants lack it.
  const AFKRobotConfig& RobotConfig() const;
  // The logged-in account's game document.
  AccountGameData& GameData() const;

  // What the current stretch of control has earned.
  int64_t CurrentRoundGoldIncome();
  int64_t CurrentRoundRpIncome();

  // Grants of no seconds are ignored. During a session they lengthen its countdown.
  void AddDuration(float seconds);
  void EnsureDurationAtLeast(float seconds);
  // Starts a session with the whole pending budget, or resumes the running one.
  bool TryStartSessionAndControl();
  bool TryResumeControl();
  // The player takes over; the countdown goes on.
  void YieldByUser();
  void ResetCurrentRoundIncome();
  void DismissEndedSessionSummary();
  // Hands control back when a story, the main panel or a screen the robot does not drive is in front.
  bool TryYieldBySystemGate();
  AFKRobotUpgradeResult TryUpgradeRobot();
  PlantV3StrategySet GetPlantV3StrategySet();
  // The seconds of the next ad grant, given how many were taken today.
  float GetAdGrantSeconds(int grantCountToday);
  bool IsUnlimitedAdGrant(int grantCountToday) const { return grantCountToday > UnlimitedAdGrantStartCount - 1; }
  // hh:mm:ss of the seconds rounded up; hours go past 24.
  static std::string FormatClockTime(float seconds);
  // Waits briefly for the overlay, then glides its cursor onto the target. False when either cannot be done.
  Task<bool> MoveCursorToAsync(Ref<Node> target, CancellationToken token);

  // The rules above, in small pieces.
  void BeginIncomeRound(bool reset);
  void ResumeIncomeRound();
  void MarkIncomeRoundEnded();
  void StopIncomeRoundSummary();
  void FreezeCurrentIncomeProfit();
  bool ShouldUseLiveProfit();
  bool ShouldKeepMaskOpen();
  void SetControlState(AFKControlState state);
  void StopRuntimeControlInternal(AFKControlState state);
  void YieldBySystem(AFKYieldReason reason);

  // Closes a session that has run out, and puts the stored level right.
  void NormalizeSessionState();
  // How many loops are running now: never more than one once a stopped loop has woken.
  int RunningLoopCount() const { return _runningLoops; }
  // Tests put their own agents in place of the screens'.
  void SetPageAgents(std::vector<std::shared_ptr<IAFKPageAgent>> agents) { _pageAgents = std::move(agents); }

 protected:
  void OnCreateMge() override;

 private:
  bool HasActiveSessionInternal() const;
  // Each frame: closes a session that has run out, even while no loop asks, once the robot has played in this launch.
  void WatchSessionEnd();
  AFKYieldReason ResolveSystemYieldReason() const;
  bool ShouldYieldByFocusedPanel() const;
  void EnterYieldedState(AFKYieldReason reason);
  void RefreshMaskPanel();
  void StartSession();
  void StartControlLoop();
  void StopControlLoopOnly();
  Task<> ControlLoopAsync(CancellationToken token);
  std::shared_ptr<IAFKPageAgent> TryGetCurrentAgent() const;
  void HandleStepResult(AFKStepResult result);
  Task<bool> WaitMaskPanelReadyAsync(CancellationToken token);
  int64_t LiveGold() const;
  int64_t LiveRp() const;
  static DateTime GetCurrentLocalTime();
  void MarkGameDirty() const;

  std::shared_ptr<AFKActionRunner> _actionRunner;
  std::vector<std::shared_ptr<IAFKPageAgent>> _pageAgents;
  std::set<std::string, std::less<>> _controllableFocusPanels;
  std::unique_ptr<CancellationSource> _controlCts;

  bool _isIncomeTracking = false;
  bool _shouldShowEndSummaryOnFinish = false;
  bool _hasEndedSessionSummary = false;
  int64_t _incomeStartGoldCurrency = 0;
  int64_t _incomeStartRpCurrency = 0;
  int64_t _currentRoundGoldIncome = 0;
  int64_t _currentRoundRpIncome = 0;
  // Not saved: until the robot is started or resumed in this launch, a session left from before plays nothing.
  bool _hasTakenControlSinceLaunch = false;
  int _runningLoops = 0;

  AFKControlState _controlState = AFKControlState::Detached;
  AFKYieldReason _yieldReason = AFKYieldReason::None;
};

}  // namespace sprout
