/*
 * Declares RegisterRig with only a forward declaration of TypeRegistry, which a reference allows.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterRig(TypeRegistry& types);

}  // namespace sprout
