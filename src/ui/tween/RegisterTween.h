/*
 * Declares a registration function over a TypeRegistry, which is only forward-declared here.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterTween(TypeRegistry& types);

}  // namespace sprout
