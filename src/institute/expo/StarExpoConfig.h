#pragma once

#include "engine/assets/Asset.h"
#include "engine/fields/Fields.h"

namespace sprout {

// The star expos and their awards.
class StarExpoConfig : public Asset {
  FIELDS(StarExpoConfig)
};

}  // namespace sprout
