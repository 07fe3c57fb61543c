#pragma once

#include "engine/assets/Asset.h"
#include "engine/fields/Fields.h"

namespace sprout {

// The levels of the idle robot.
class AFKRobotConfig : public Asset {
 public:
  // That of a player who has none yet.
  int DefaultLevel() const;

  FIELDS(AFKRobotConfig)
};

}  // namespace sprout
