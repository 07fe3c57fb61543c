/*
 * Declares the one call that registers the heat views' types.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterHeat(TypeRegistry& types);

}  // namespace sprout
