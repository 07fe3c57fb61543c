/*
 * Declares the function that passes a TypeRegistry to the home panels.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterHomePanels(TypeRegistry& types);

}  // namespace sprout
