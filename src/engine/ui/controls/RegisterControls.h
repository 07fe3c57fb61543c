/*
 * Declares the call that adds the controls to a registry.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterControls(TypeRegistry& types);

}  // namespace sprout
