#pragma once

#include "idle/agents/AFKPageAgentBase.h"
#include "institute/assessment/EvaluationResultPanel.h"

namespace sprout {

// Closes the judges' result once it can be closed, which leads back home.
class EvaluationResultAFKPageAgent final : public AFKPageAgentBase<EvaluationResultPanel> {
 public:
  std::string_view PageKey() const override { return UIPanel::EvaluationResultPanel; }
  bool CanExecuteNext() override;
  Task<AFKStepResult> ExecuteNextAsync(CancellationToken token) override;
};

}  // namespace sprout
