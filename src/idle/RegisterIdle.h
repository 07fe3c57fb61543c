/*
 * Declares the one call that registers the idle robot's types.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterIdle(TypeRegistry& types);

}  // namespace sprout
