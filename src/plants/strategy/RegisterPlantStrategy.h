/*
 * Declares the function that registers the strategy asset types.
 */
#pragma once

namespace sprout {

// A forward declaration is enough for a reference parameter and spares includers the registry's
// header.
class TypeRegistry;

void RegisterPlantStrategy(TypeRegistry& types);

}  // namespace sprout
