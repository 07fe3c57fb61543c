#include "cultivation/screens/hud/RegisterRunHud.h"

#include "cultivation/screens/hud/PlantV3ProtocolChipHud.h"
#include "cultivation/screens/hud/PlantV3ProtocolEntryLockController.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterRunHud(TypeRegistry& types) {
  static_cast<void>(types);
}

}  // namespace sprout
