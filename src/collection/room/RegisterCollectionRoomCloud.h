#pragma once

namespace sprout {

class TypeRegistry;

// The collection room's sharing: the social header of the room screen.
void RegisterCollectionRoomCloud(TypeRegistry& types);

}  // namespace sprout
