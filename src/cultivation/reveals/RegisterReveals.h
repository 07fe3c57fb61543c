/*
 * Declares the one call that makes the reveal screens' types known to a registry.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterReveals(TypeRegistry& types);

}  // namespace sprout
