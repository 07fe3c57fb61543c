#include "cultivation/strategy/catalogue/IllustratedSaveGateway.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

std::shared_ptr<IllustratedSaveData> IllustratedSaveGateway::Data() {
  NotBuilt();
  return nullptr;
}

void IllustratedSaveGateway::Reload() {
  NotBuilt();
}

}  // namespace sprout
