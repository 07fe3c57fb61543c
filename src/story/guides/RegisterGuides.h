/*
 * Declares the call that adds the guide types to a registry.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterGuides(TypeRegistry& types);

}  // namespace sprout
