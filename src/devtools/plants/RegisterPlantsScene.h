/*
 * Declares the call that adds the plants scene's components to a registry.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterPlantsScene(TypeRegistry& types);

}  // namespace sprout
