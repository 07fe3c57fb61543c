/*
 * Declares the call that adds the pool types to a registry.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterPools(TypeRegistry& types);

}  // namespace sprout
