#pragma once

#include "engine/core/Singletons.h"

namespace sprout {

// Set while the screens change between the home and a cultivation, so that the home ignores a focus on the way.
class PlantFlowTransitionGuard {
 public:
  static bool IsTransitioning() { return Singletons::Get<PlantFlowTransitionGuard>()._isTransitioning; }
  static void Begin() { Singletons::Get<PlantFlowTransitionGuard>()._isTransitioning = true; }
  static void Clear() { Singletons::Get<PlantFlowTransitionGuard>()._isTransitioning = false; }

 private:
  bool _isTransitioning = false;
};

}  // namespace sprout
