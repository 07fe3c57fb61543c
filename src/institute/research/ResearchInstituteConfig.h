#pragma once

#include "engine/assets/Asset.h"
#include "engine/fields/Fields.h"

namespace sprout {

// The institute's levels and ranks.
class ResearchInstituteConfig : public Asset {
  FIELDS(ResearchInstituteConfig)
};

}  // namespace sprout
