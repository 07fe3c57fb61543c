#pragma once

#include <functional>

namespace sprout {

// Runs steps of the start-up that cannot be retried. If one throws, the rest are left out, and the error is logged and
// shown on the boot screen, whose confirm quits the game.
void RunStartupSteps(const std::function<void()>& steps);

}  // namespace sprout
