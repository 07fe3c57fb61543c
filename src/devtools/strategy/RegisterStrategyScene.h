/*
 * Declares the function that puts the strategy scene's type into a registry.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterStrategyScene(TypeRegistry& types);

}  // namespace sprout
