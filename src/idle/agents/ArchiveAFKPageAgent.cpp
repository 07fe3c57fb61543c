/*
 * Plays one step of the seed draw: it waits until something can be pressed, moves the cursor
 * there, presses, and waits for the answer. The panel is fetched anew after each wait or move,
 * because it may have closed in the meantime.
 */
#include "idle/agents/ArchiveAFKPageAgent.h"

namespace sprout {

using AFKPageAgentSupport::AbortOr;
using AFKPageAgentSupport::IsPanelOpen;

bool ArchiveAFKPageAgent::CanExecuteNext() {
  return bool(GetPanel());
}

Task<AFKStepResult> ArchiveAFKPageAgent::ExecuteNextAsync(CancellationToken token) {
  Ref<ArchivePanel> panel = GetPanel();
  if (!panel) co_return AFKStepResult::Interrupt;
  const auto canPress = [this] {
    const Ref<ArchivePanel> draw = GetPanel();
    // A vanished panel also ends the wait; the caller then finds it missing instead of waiting on.
    return !draw || draw->CanAfkSpin() || draw->CanAfkStartCultivate();
  };
  co_await WaitUntilOrAbortAsync(canPress, token);
  if (ShouldAbortWait()) co_return AFKStepResult::Wait;
  panel = GetPanel();
  if (!panel) co_return AFKStepResult::Interrupt;

  // Tested before the spin, so a run that can start is not delayed by another draw.
  if (panel->CanAfkStartCultivate()) {
    const auto moved = co_await TryMoveCursorToTargetAsync(panel->GetAfkStartCultivateTarget(),
                                                           "ArchivePanel._afkStartCultivateTarget or StartBtn", token);
    if (moved) co_return *moved;
    panel = GetPanel();
    if (!panel) co_return AFKStepResult::Interrupt;
    panel->ExecuteAfkStartCultivate();
    co_await WaitUntilOrAbortAsync([this] { return IsPanelOpen(UIPanel::PlantV3HostPanel) || !GetPanel(); }, token);
    // The open host panel is tested before the abort, so a finished handover counts as Completed
    // even if the robot must now stop.
    if (IsPanelOpen(UIPanel::PlantV3HostPanel)) co_return AFKStepResult::Completed;
    co_return AbortOr(AFKStepResult::Interrupt);
  }
  if (panel->CanAfkSpin()) {
    const auto moved =
        co_await TryMoveCursorToTargetAsync(panel->GetAfkSpinTarget(), "ArchivePanel._afkSpinTarget or SubBtn", token);
    if (moved) co_return *moved;
    panel = GetPanel();
    if (!panel) co_return AFKStepResult::Interrupt;
    panel->ExecuteAfkSpin();
    co_await WaitUntilOrAbortAsync(canPress, token);
    co_return AbortOr(AFKStepResult::Success);
  }
  co_return AFKStepResult::Wait;
}

}  // namespace sprout
