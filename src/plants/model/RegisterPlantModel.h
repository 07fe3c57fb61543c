/*
 * Declares the entry point that registers the plant model's types.
 */
#pragma once

namespace sprout {

// A forward declaration is enough for a reference parameter.
class TypeRegistry;

void RegisterPlantModel(TypeRegistry& types);

}  // namespace sprout
