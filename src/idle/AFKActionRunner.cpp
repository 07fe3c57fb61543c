#include "idle/AFKActionRunner.h"

#include <utility>

namespace sprout {
namespace {

// Lowers the flag however the step ends, even when its frame is freed because its wait can no longer end.
struct RunningFlag {
  explicit RunningFlag(bool& flag) : Flag(flag) { Flag = true; }
  ~RunningFlag() { Flag = false; }
  RunningFlag(const RunningFlag&) = delete;
  RunningFlag& operator=(const RunningFlag&) = delete;
  bool& Flag;
};

}  // namespace

Task<AFKStepResult> AFKActionRunner::RunAsync(std::shared_ptr<IAFKPageAgent> pageAgent, CancellationToken token) {
  if (!pageAgent) co_return AFKStepResult::Blocked;
  if (_isRunning) co_return AFKStepResult::Wait;
  const RunningFlag running(_isRunning);
  try {
    co_return co_await pageAgent->ExecuteNextAsync(token);
  } catch (const Cancelled&) {
    co_return AFKStepResult::Interrupt;
  }
}

}  // namespace sprout
