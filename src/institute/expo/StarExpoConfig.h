#pragma once

#include "engine/assets/Asset.h"
#include "engine/fields/Fields.h"

namespace sprout {

// The star expos and their awards.
class StarExpoConfig : public Asset {
 public:
  // Submitted runs from one expo to the next.
  int RoundsPerExpo = 15;

  FIELDS(StarExpoConfig, RoundsPerExpo)
};

}  // namespace sprout
