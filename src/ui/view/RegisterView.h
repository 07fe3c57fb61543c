/*
 * Declares RegisterView and needs no full definition of TypeRegistry for it.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterView(TypeRegistry& types);

}  // namespace sprout
