#pragma once

#include "engine/fields/Fields.h"
#include "engine/scene/Component.h"

namespace sprout {

// The profile's bar chart of the fans won at the latest star expos, grown bar by bar when the profile opens.
class ChartAnimationController : public Component {
 public:
  void PlayChartAnimation();

  FIELDS_DERIVED(ChartAnimationController, Component)
};

}  // namespace sprout
