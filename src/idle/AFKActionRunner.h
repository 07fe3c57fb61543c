#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "idle/IAFKPageAgent.h"

namespace sprout {

// Runs one step of a page agent at a time for the control loop, and reports a cancelled step as Interrupt.
class AFKActionRunner : public Object {
 public:
  bool IsRunning() const { return _isRunning; }

  // Blocked without an agent; Wait while another step is in flight. Failures other than cancellation pass through.
  Task<AFKStepResult> RunAsync(std::shared_ptr<IAFKPageAgent> pageAgent, CancellationToken token);

 private:
  bool _isRunning = false;
};

}  // namespace sprout
