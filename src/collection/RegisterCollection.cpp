/*
 * Passes the type registry on to the collection's three parts, so that callers need to know only
 * this one function.
 */
#include "collection/RegisterCollection.h"

#include "collection/income/RegisterCollectionIncome.h"
#include "collection/room/RegisterCollectionRoomCloud.h"
#include "collection/room/screens/RegisterRoomScreens.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterCollection(TypeRegistry& types) {
  RegisterCollectionIncome(types);
  RegisterCollectionRoomCloud(types);
  RegisterRoomScreens(types);
}

}  // namespace sprout
