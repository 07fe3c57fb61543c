#pragma once

#include "engine/assets/Asset.h"
#include "engine/fields/Fields.h"

namespace sprout {

// What the game says about each turn of a protocol.
class PlantV3ProtocolFeedbackConfig : public Asset {
  FIELDS(PlantV3ProtocolFeedbackConfig)
};

}  // namespace sprout
