/*
 * Declares the call that adds the hub's types to a registry.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterHub(TypeRegistry& types);

}  // namespace sprout
