#pragma once

#include "cultivation/screens/archive/ArchivePanel.h"
#include "idle/agents/AFKPageAgentBase.h"

namespace sprout {

// Plays the seed draw: starts the run once a seed is won, and spins until then.
class ArchiveAFKPageAgent final : public AFKPageAgentBase<ArchivePanel> {
 public:
  std::string_view PageKey() const override { return UIPanel::ArchivePanel; }
  bool CanExecuteNext() override;
  Task<AFKStepResult> ExecuteNextAsync(CancellationToken token) override;
};

}  // namespace sprout
