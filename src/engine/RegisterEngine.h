/*
 * Declares the single call that registers the types of all engine modules.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterEngine(TypeRegistry& types);

}  // namespace sprout
