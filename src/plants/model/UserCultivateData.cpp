#include "plants/model/UserCultivateData.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

void UserCultivateData::InitData(int /*cropId*/) {
  NotBuilt();
}

}  // namespace sprout
