/*
 * Puts both phase views into the given type registry with one Add call that takes them as template
 * arguments.
 */
#include "cultivation/phases/RegisterPhases.h"

#include "cultivation/cardkit/CardMotionTarget.h"
#include "cultivation/phases/Phase1SeedView.h"
#include "cultivation/phases/Phase2RouletteView.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterPhases(TypeRegistry& types) {
  types.Add<Phase1SeedView, Phase2RouletteView>();
}

}  // namespace sprout
