#pragma once

#include "engine/assets/Asset.h"
#include "engine/fields/Fields.h"

namespace sprout {

// The levels of the idle robot.
class AFKRobotConfig : public Asset {
  FIELDS(AFKRobotConfig)
};

}  // namespace sprout
