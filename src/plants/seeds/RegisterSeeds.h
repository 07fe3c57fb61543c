/*
 * Declares the function that adds the crop list's cell to a registry.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterSeeds(TypeRegistry& types);

}  // namespace sprout
