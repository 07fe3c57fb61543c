#pragma once

#include "cultivation/screens/run/PlantV3HostPanel.h"
#include "idle/agents/AFKPageAgentBase.h"

namespace sprout {

// Plays a cultivation run: the phase buttons when due, the protocol by the strategy brain, the settlement, and then the
// way to the judges.
class PlantV3HostAFKPageAgent final : public AFKPageAgentBase<PlantV3HostPanel> {
 public:
  std::string_view PageKey() const override { return UIPanel::PlantV3HostPanel; }
  bool CanExecuteNext() override;
  Task<AFKStepResult> ExecuteNextAsync(CancellationToken token) override;

 private:
  Task<> WaitUntilPanelIdleAsync(CancellationToken token);
  Task<AFKStepResult> PressAsync(Ref<Node> target, std::string description, void (PlantV3HostPanel::*press)(),
                                 CancellationToken token);
  Task<AFKStepResult> PlayStrategyAsync(Ref<PlantV3HostPanel> panel, CancellationToken token);
};

}  // namespace sprout
