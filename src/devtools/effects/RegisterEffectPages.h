/*
 * Declares the registration with TypeRegistry only forward declared, keeping includes few.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterEffectPages(TypeRegistry& types);

}  // namespace sprout
