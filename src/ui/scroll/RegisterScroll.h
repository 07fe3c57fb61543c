/*
 * Declares the call that adds the scroll components to a registry.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterScroll(TypeRegistry& types);

}  // namespace sprout
