/*
 * Declares the one call that registers the run engine's types.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterRunEngine(TypeRegistry& types);

}  // namespace sprout
