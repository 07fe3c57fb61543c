#pragma once

#include "engine/assets/Asset.h"
#include "engine/fields/Fields.h"

namespace sprout {

// When each feature's button opens.
class ButtonUnlockConfig : public Asset {
  FIELDS(ButtonUnlockConfig)
};

}  // namespace sprout
