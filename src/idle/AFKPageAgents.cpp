#include "idle/AFKPageAgents.h"

namespace sprout {

std::vector<std::shared_ptr<IAFKPageAgent>> CreateAFKPageAgents() {
  return {};
}

}  // namespace sprout
