/*
 * Declares the call that adds the panels scene's components to a registry.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterPanelsScene(TypeRegistry& types);

}  // namespace sprout
