/*
 * Declares the one call that registers the plant module's types.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterPlants(TypeRegistry& types);

}  // namespace sprout
