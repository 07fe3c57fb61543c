/*
 * Declares the function that registers the expo's types, without including the registry.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterExpo(TypeRegistry& types);

}  // namespace sprout
