/*
 * Leads from the home screen into cultivation: it checks the context, waits out toasts and
 * automatic events, moves the cursor and opens the flow. Either the seed draw or a run may open,
 * and both count as arrival.
 */
#include "idle/agents/HomeAFKPageAgent.h"

namespace sprout {

using AFKPageAgentSupport::AbortOr;
using AFKPageAgentSupport::IsPanelOpen;

bool HomeAFKPageAgent::CanExecuteNext() {
  const Ref<HomePanel> panel = GetPanel();
  return panel && panel->CanAfkHandleCurrentContext() && !HasTransientOverlayOpen();
}

Task<AFKStepResult> HomeAFKPageAgent::ExecuteNextAsync(CancellationToken token) {
  Ref<HomePanel> panel = GetPanel();
  if (!panel) co_return AFKStepResult::Interrupt;
  // Blocked at once instead of waiting, since the loop may ask for a step although CanExecuteNext
  // would refuse it.
  if (!panel->CanAfkHandleCurrentContext() || HasTransientOverlayOpen()) co_return AFKStepResult::Blocked;
  co_await WaitUntilOrAbortAsync(
      [this] {
        const Ref<HomePanel> home = GetPanel();
        return !home || (!HasTransientOverlayOpen() && !home->HasBlockingAutoEvents());
      },
      token);
  if (ShouldAbortWait()) co_return AFKStepResult::Wait;
  panel = GetPanel();
  if (!panel) co_return AFKStepResult::Interrupt;
  const auto moved = co_await TryMoveCursorToTargetAsync(panel->GetAfkOpenCultivateTarget(),
                                                         "HomePanel._afkOpenCultivateTarget or ArchiveBtn", token);
  if (moved) co_return *moved;
  panel = GetPanel();
  if (!panel) co_return AFKStepResult::Interrupt;
  // The screen may refuse after the cursor's move; nothing was opened then, so there is nothing to
  // wait for.
  if (!panel->TryOpenCultivateFlowForAfk()) co_return AFKStepResult::Blocked;
  const auto cultivationOpen = [] {
    return IsPanelOpen(UIPanel::ArchivePanel) || IsPanelOpen(UIPanel::PlantV3HostPanel);
  };
  // Losing the home panel also ends the wait, and without an open cultivation screen that becomes
  // Interrupt.
  co_await WaitUntilOrAbortAsync([this, cultivationOpen] { return cultivationOpen() || !GetPanel(); }, token);
  if (cultivationOpen()) co_return AFKStepResult::Success;
  co_return AbortOr(AFKStepResult::Interrupt);
}

}  // namespace sprout
