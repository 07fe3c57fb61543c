#pragma once

#include "engine/scene/Component.h"

namespace sprout {

// The evolution tip of the run screen: the title card of an evolved plant, with its share button.
class PlantV3FinalPresentationTip : public Component {};

}  // namespace sprout
