/*
 * Adds the two loading panels to the type registry that the caller passes in.
 */
#include "game/startup/loading/RegisterLoading.h"

#include "engine/fields/TypeRegistry.h"
#include "game/startup/loading/LoadingPanel.h"
#include "game/startup/loading/NoneBlackPanel.h"

namespace sprout {

void RegisterLoading(TypeRegistry& types) {
  types.Add<LoadingPanel, NoneBlackPanel>();
}

}  // namespace sprout
