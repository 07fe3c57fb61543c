/*
 * Declares the one call that enters this directory's types in a registry.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterRender(TypeRegistry& types);

}  // namespace sprout
