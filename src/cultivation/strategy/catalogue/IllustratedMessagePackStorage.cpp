#include "cultivation/strategy/catalogue/IllustratedMessagePackStorage.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

void IllustratedMessagePackStorage::Delete(const std::string& /*userId*/) {
  NotBuilt();
}

}  // namespace sprout
