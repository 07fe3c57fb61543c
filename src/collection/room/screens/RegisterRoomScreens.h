#pragma once

namespace sprout {

class TypeRegistry;

// The collection room's screen and its cabinet.
void RegisterRoomScreens(TypeRegistry& types);

}  // namespace sprout
