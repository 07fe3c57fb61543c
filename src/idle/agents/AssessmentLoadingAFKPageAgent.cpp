/*
 * Presses nothing: its step waits until the result panel opens, the loading panel goes away or the
 * robot must stop. The result panel is tested first, so a handover wins over an abort.
 */
#include "idle/agents/AssessmentLoadingAFKPageAgent.h"

namespace sprout {

using AFKPageAgentSupport::AbortOr;
using AFKPageAgentSupport::IsPanelOpen;

bool AssessmentLoadingAFKPageAgent::CanExecuteNext() {
  return bool(GetPanel());
}

Task<AFKStepResult> AssessmentLoadingAFKPageAgent::ExecuteNextAsync(CancellationToken token) {
  if (!GetPanel()) co_return AFKStepResult::Interrupt;
  co_await WaitUntilOrAbortAsync([this] { return IsPanelOpen(UIPanel::EvaluationResultPanel) || !GetPanel(); }, token);
  if (IsPanelOpen(UIPanel::EvaluationResultPanel)) co_return AFKStepResult::Completed;
  co_return AbortOr(AFKStepResult::Interrupt);
}

}  // namespace sprout
