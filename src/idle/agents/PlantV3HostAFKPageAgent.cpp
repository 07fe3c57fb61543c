/*
 * Plays one step of a run on the host panel. Each step first waits until the panel is idle, then
 * takes the first thing that is due: the assessment, the settlement, a phase button, or a move
 * picked by the strategy brain. Presses go through a cursor move, after which the panel is fetched
 * again, and most branches end by waiting for the panel to become idle once more.
 */
#include "idle/agents/PlantV3HostAFKPageAgent.h"

#include "engine/core/Strings.h"
#include "engine/fields/TypeOf.h"
#include "idle/strategy/PlantV3StrategyBrain.h"

namespace sprout {

using AFKPageAgentSupport::AbortOr;
using AFKPageAgentSupport::IsPanelOpen;

bool PlantV3HostAFKPageAgent::CanExecuteNext() {
  const Ref<PlantV3HostPanel> panel = GetPanel();
  return panel && panel->CanAfkUseStrategyBrain();
}

// Also ends when the panel is gone or the robot must stop, so callers cannot take its end as proof
// of an idle panel.
Task<> PlantV3HostAFKPageAgent::WaitUntilPanelIdleAsync(CancellationToken token) {
  return WaitUntilOrAbortAsync(
      [this] {
        const Ref<PlantV3HostPanel> panel = GetPanel();
        return !panel || !panel->IsAfkBusy();
      },
      std::move(token));
}

Task<AFKStepResult> PlantV3HostAFKPageAgent::ExecuteNextAsync(CancellationToken token) {
  Ref<PlantV3HostPanel> panel = GetPanel();
  if (!panel) co_return AFKStepResult::Interrupt;
  if (!panel->CanAfkUseStrategyBrain()) co_return AFKStepResult::Blocked;
  co_await WaitUntilPanelIdleAsync(token);
  if (ShouldAbortWait()) co_return AFKStepResult::Wait;
  panel = GetPanel();
  if (!panel) co_return AFKStepResult::Interrupt;

  // The order of these tests decides which action wins when several are offered; the strategy
  // brain is asked only when none applies.
  if (panel->CanAfkOpenAssessment()) {
    const auto moved = co_await TryMoveCursorToTargetAsync(panel->GetAfkOpenAssessmentTarget(),
                                                           "PlantV3HostPanel settlementButton", token);
    if (moved) co_return *moved;
    panel = GetPanel();
    if (!panel) co_return AFKStepResult::Interrupt;
    panel->ExecuteAfkOpenAssessment();
    co_await WaitUntilOrAbortAsync([this] { return IsPanelOpen(UIPanel::AssessmentLoadingPanel) || !GetPanel(); },
                                   token);
    // Tested before the abort, so an opened loading screen counts as Completed even when the robot
    // has to yield in that frame.
    if (IsPanelOpen(UIPanel::AssessmentLoadingPanel)) co_return AFKStepResult::Completed;
    co_return AbortOr(AFKStepResult::Interrupt);
  }
  // The settlement plays by itself once it is resolved, so no cursor goes there.
  if (panel->CanAfkResolveSettlement()) {
    panel->ExecuteAfkResolveSettlement();
    co_await WaitUntilPanelIdleAsync(token);
    co_return AbortOr(AFKStepResult::Success);
  }
  if (panel->CanAfkRunPhase1()) {
    co_return co_await PressAsync(panel->GetAfkPhase1Target(), "PlantV3HostPanel._phase1View._phase1Button",
                                  &PlantV3HostPanel::ExecuteAfkPhase1, token);
  }
  if (panel->CanAfkRunPhase2()) {
    co_return co_await PressAsync(panel->GetAfkPhase2Target(), "PlantV3HostPanel._phase2View.phase2Button",
                                  &PlantV3HostPanel::ExecuteAfkPhase2, token);
  }
  co_return co_await PlayStrategyAsync(panel, token);
}

// The press is a member pointer, not a bound call, so that it runs on the panel fetched after the
// cursor's move and not on the one that supplied the target.
Task<AFKStepResult> PlantV3HostAFKPageAgent::PressAsync(Ref<Node> target, std::string description,
                                                        void (PlantV3HostPanel::*press)(), CancellationToken token) {
  const auto moved = co_await TryMoveCursorToTargetAsync(target, description, token);
  if (moved) co_return *moved;
  const Ref<PlantV3HostPanel> panel = GetPanel();
  if (!panel) co_return AFKStepResult::Interrupt;
  ((*panel).*press)();
  co_await WaitUntilPanelIdleAsync(token);
  co_return AbortOr(AFKStepResult::Success);
}

Task<AFKStepResult> PlantV3HostAFKPageAgent::PlayStrategyAsync(Ref<PlantV3HostPanel> panel, CancellationToken token) {
  const auto runData = panel->CurrentAfkRunData();
  // The move is decided from the run data as it stands before the cursor sets off; the same action
  // is then used for the target and the press.
  const PlantV3StrategyAction action = PlantV3StrategyBrain::DecideNextAction(
      runData.get(), panel->CurrentAfkConfig(), AFKPageAgentSupport::CurrentStrategySet());
  // Neither value has a button. Blocked is returned without moving the cursor, and the next step
  // asks the brain again.
  if (action == PlantV3StrategyAction::None || action == PlantV3StrategyAction::Wait) {
    co_return AFKStepResult::Blocked;
  }
  const std::string description = FormatText("PlantV3HostPanel action target: {0}", EnumName(action));
  const auto moved = co_await TryMoveCursorToTargetAsync(panel->GetAfkActionTarget(action), description, token);
  if (moved) co_return *moved;
  panel = GetPanel();
  if (!panel) co_return AFKStepResult::Interrupt;
  // The panel has the last word, since the run may have changed while the cursor travelled. A
  // refusal gives Blocked without waiting for idleness.
  if (!panel->TryExecuteAfkAction(action)) co_return AFKStepResult::Blocked;
  co_await WaitUntilPanelIdleAsync(token);
  co_return AbortOr(AFKStepResult::Success);
}

}  // namespace sprout
