/*
 * Declares the call that registers progression types with a TypeRegistry.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterProgression(TypeRegistry& types);

}  // namespace sprout
