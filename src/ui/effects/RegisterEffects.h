/*
 * Offers the effect registration while only forward declaring the registry it fills.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterEffects(TypeRegistry& types);

}  // namespace sprout
