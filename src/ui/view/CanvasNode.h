#pragma once

#include "engine/ui/graphics/Canvas.h"

namespace sprout {

// Offers a canvas to a controller, for the panels whose sort layer is OrderRange or lower.
class CanvasNode : public Component {
 public:
  // New views are made here, and those that no canvas takes stay here.
  bool IsBaseCanvas = false;
  int OrderRange = 0;
  Ref<sprout::Canvas> Canvas;

  FIELDS_DERIVED(CanvasNode, Component, IsBaseCanvas, OrderRange, (Canvas, Required))
};

}  // namespace sprout
