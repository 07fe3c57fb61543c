/*
 * Adds both upgrade panels to the type registry in a single call.
 */
#include "cultivation/upgrade/RegisterUpgrade.h"

#include "cultivation/upgrade/MvpHubPanel.h"
#include "cultivation/upgrade/UpGradPanel.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterUpgrade(TypeRegistry& types) {
  types.Add<MvpHubPanel, UpGradPanel>();
}

}  // namespace sprout
