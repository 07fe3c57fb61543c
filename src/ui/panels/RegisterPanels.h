/*
 * Declares the function that adds the panel types to a registry.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterPanels(TypeRegistry& types);

}  // namespace sprout
