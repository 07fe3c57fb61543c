#pragma once

#include "engine/assets/Asset.h"
#include "engine/fields/Fields.h"

namespace sprout {

// How many research points a plant yields.
class ProductionPointConfig : public Asset {
  FIELDS(ProductionPointConfig)
};

}  // namespace sprout
