#pragma once

#include <string_view>

#include "engine/fields/Fields.h"
#include "engine/flow/Cancellation.h"
#include "engine/flow/Task.h"

namespace sprout {

// What one step of a page agent came to. The control loop turns it into its state.
enum class AFKStepResult {
  None = 0,
  // Pressed something, and the screen stayed.
  Success = 1,
  // Gave up a wait because the robot must stop or pause, or had nothing to press yet: the loop tries again.
  Wait = 2,
  // The screen cannot take a step now.
  Blocked = 3,
  // The screen went away, or did not hand over as expected.
  Interrupt = 4,
  // The screen handed over to the next one.
  Completed = 5,
};
ENUM_NAMES(AFKStepResult, None, Success, Wait, Blocked, Interrupt, Completed)

// Knows how to play one screen: whether that screen is in front, and what to press next.
class IAFKPageAgent {
 public:
  virtual ~IAFKPageAgent() = default;

  // The name of the panel it drives.
  virtual std::string_view PageKey() const = 0;
  virtual bool CanAttach() = 0;
  virtual bool CanExecuteNext() = 0;
  // One whole step: the cursor's move, the press, and the wait for the screen to answer.
  virtual Task<AFKStepResult> ExecuteNextAsync(CancellationToken token) = 0;
};

}  // namespace sprout
