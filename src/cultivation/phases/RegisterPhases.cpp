#include "cultivation/phases/RegisterPhases.h"

#include "cultivation/phases/Phase1SeedView.h"
#include "cultivation/phases/Phase2RouletteView.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterPhases(TypeRegistry& types) {
  static_cast<void>(types);
}

}  // namespace sprout
