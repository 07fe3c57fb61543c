/*
 * Declares the one call that registers the idle screens' types.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterIdleScreens(TypeRegistry& types);

}  // namespace sprout
