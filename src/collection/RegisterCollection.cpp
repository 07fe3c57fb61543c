#include "collection/RegisterCollection.h"

#include "collection/room/screens/RegisterRoomScreens.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterCollection(TypeRegistry& types) {
  RegisterRoomScreens(types);
}

}  // namespace sprout
