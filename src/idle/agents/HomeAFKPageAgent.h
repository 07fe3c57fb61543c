#pragma once

#include "home/hub/HomePanel.h"
#include "idle/agents/AFKPageAgentBase.h"

namespace sprout {

// Plays the home screen: waits for its pop-ups, then opens the run in progress or starts a new cultivation.
class HomeAFKPageAgent final : public AFKPageAgentBase<HomePanel> {
 public:
  std::string_view PageKey() const override { return UIPanel::HomePanel; }
  bool CanExecuteNext() override;
  Task<AFKStepResult> ExecuteNextAsync(CancellationToken token) override;
};

}  // namespace sprout
