#pragma once

#include "engine/assets/Asset.h"
#include "engine/fields/Fields.h"

namespace sprout {

// The bounds of the stats, and the settings of price and quality.
class MvpGameGlobalConfig : public Asset {
  FIELDS(MvpGameGlobalConfig)
};

}  // namespace sprout
