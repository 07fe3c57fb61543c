#pragma once

#include "engine/assets/Asset.h"
#include "engine/fields/Fields.h"

namespace sprout {

// The rewards of the seed-draw slot machine.
class SlotRewardConfig : public Asset {
  FIELDS(SlotRewardConfig)
};

}  // namespace sprout
