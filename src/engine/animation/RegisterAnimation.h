/*
 * Declares the function that enters the animation components in a TypeRegistry.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterAnimation(TypeRegistry& types);

}  // namespace sprout
