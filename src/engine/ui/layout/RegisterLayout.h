/*
 * Declares the one call that adds the layout components to a registry.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterLayout(TypeRegistry& types);

}  // namespace sprout
