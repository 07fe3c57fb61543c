/*
 * Declares the function that adds run settings to a type registry.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterRunConfig(TypeRegistry& types);

}  // namespace sprout
