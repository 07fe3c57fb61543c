/*
 * Closes the result screen in one step: it waits until no toast covers the panel and it can be
 * closed, moves the cursor, presses, and waits for the view to close.
 */
#include "idle/agents/EvaluationResultAFKPageAgent.h"

namespace sprout {

using AFKPageAgentSupport::AbortOr;
using AFKPageAgentSupport::IsPanelOpen;

bool EvaluationResultAFKPageAgent::CanExecuteNext() {
  return GetPanel() && !HasTransientOverlayOpen();
}

Task<AFKStepResult> EvaluationResultAFKPageAgent::ExecuteNextAsync(CancellationToken token) {
  Ref<EvaluationResultPanel> panel = GetPanel();
  if (!panel) co_return AFKStepResult::Interrupt;
  co_await WaitUntilOrAbortAsync(
      [this] {
        // Fetched on each check, so a panel that closes by itself ends the wait too.
        const Ref<EvaluationResultPanel> result = GetPanel();
        return !result || (!HasTransientOverlayOpen() && result->CanAfkClose());
      },
      token);
  if (ShouldAbortWait()) co_return AFKStepResult::Wait;
  panel = GetPanel();
  if (!panel) co_return AFKStepResult::Interrupt;
  const auto moved =
      co_await TryMoveCursorToTargetAsync(panel->GetAfkCloseTarget(), "EvaluationResultPanel._afkCloseTarget", token);
  if (moved) co_return *moved;
  panel = GetPanel();
  if (!panel) co_return AFKStepResult::Interrupt;
  panel->ExecuteAfkClose();
  co_await WaitUntilOrAbortAsync([] { return !IsPanelOpen(UIPanel::EvaluationResultPanel); }, token);
  // Still open here normally means the wait was abandoned, which gives Wait; otherwise the close
  // did not go as expected.
  if (IsPanelOpen(UIPanel::EvaluationResultPanel)) co_return AbortOr(AFKStepResult::Interrupt);
  co_return AFKStepResult::Completed;
}

}  // namespace sprout
