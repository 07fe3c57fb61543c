#pragma once

namespace sprout {

class TypeRegistry;

// The collection room and the inventory.
void RegisterCollection(TypeRegistry& types);

}  // namespace sprout
