/*
 * Declares the one call that registers the plant appearance types.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterAppearance(TypeRegistry& types);

}  // namespace sprout
