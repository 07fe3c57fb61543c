/*
 * Adds the one component class of the room's sharing, its social header, to the registry given.
 */
#include "collection/room/RegisterCollectionRoomCloud.h"

#include "collection/room/screens/CollectionRoomSocialHeaderView.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterCollectionRoomCloud(TypeRegistry& types) {
  types.Add<CollectionRoomSocialHeaderView>();
}

}  // namespace sprout
