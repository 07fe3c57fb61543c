/*
 * Declares the function that adds the graphics components to a type registry.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterGraphics(TypeRegistry& types);

}  // namespace sprout
