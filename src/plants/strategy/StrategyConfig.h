#pragma once

#include "engine/assets/Asset.h"
#include "engine/fields/Fields.h"

namespace sprout {

// The strategy operations of one protocol colour.
class StrategyConfig : public Asset {
  FIELDS(StrategyConfig)
};

}  // namespace sprout
