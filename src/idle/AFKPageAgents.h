#pragma once

#include <memory>
#include <vector>

#include "idle/IAFKPageAgent.h"

namespace sprout {

// The agents of the screens the robot plays, in the order in which they are asked whether their screen is in front.
std::vector<std::shared_ptr<IAFKPageAgent>> CreateAFKPageAgents();

}  // namespace sprout
