#pragma once

#include "idle/agents/AFKPageAgentBase.h"
#include "institute/assessment/AssessmentLoadingPanel.h"

namespace sprout {

// Waits out the judges' loading screen, which hands over to the result by itself.
class AssessmentLoadingAFKPageAgent final : public AFKPageAgentBase<AssessmentLoadingPanel> {
 public:
  std::string_view PageKey() const override { return UIPanel::AssessmentLoadingPanel; }
  bool CanExecuteNext() override;
  Task<AFKStepResult> ExecuteNextAsync(CancellationToken token) override;
};

}  // namespace sprout
