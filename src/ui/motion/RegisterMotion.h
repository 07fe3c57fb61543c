/*
 * Declares the function that adds the motion components to a registry.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterMotion(TypeRegistry& types);

}  // namespace sprout
