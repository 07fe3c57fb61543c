#include "cultivation/screens/archive/RegisterArchive.h"

#include "cultivation/screens/archive/ArchivePanel.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterArchive(TypeRegistry& types) {
  types.Add<SlotReel>();
  types.Add<RewardSpawner>();
  types.Add<SlotMachineController>();
  types.Add<ArchivePanel>();
}

}  // namespace sprout
