#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/flow/Cancellation.h"
#include "engine/flow/Task.h"
#include "idle/IAFKPageAgent.h"
#include "idle/strategy/PlantV3StrategySet.h"

namespace sprout {

class Node;

// What every page agent does alike, whichever screen it drives.
namespace AFKPageAgentSupport {

// The achievement toast, over which the robot does not press.
bool HasTransientOverlayOpen();
// Whether that panel is open in the game's layer.
bool IsPanelOpen(std::string_view panel);
// The session is over, a guide runs, or the robot had to yield (which this then does).
bool ShouldAbortWait();
// Asks once a frame, with no time limit, until the predicate holds or the wait must be abandoned. A cancelled token
// ends it with Cancelled.
Task<> WaitUntilOrAbortAsync(std::function<bool()> predicate, CancellationToken token);
// Empty when the cursor is on the target and the agent may press; otherwise the step's result.
Task<std::optional<AFKStepResult>> TryMoveCursorToTargetAsync(Ref<Node> target, std::string targetDescription,
                                                              CancellationToken token);
// The strategies of the robot's level.
PlantV3StrategySet CurrentStrategySet();
// Wait when the wait must be abandoned, else `otherwise`.
AFKStepResult AbortOr(AFKStepResult otherwise);

}  // namespace AFKPageAgentSupport

}  // namespace sprout
