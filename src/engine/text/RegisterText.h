/*
 * Declares the call that registers text with the engine's types.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterText(TypeRegistry& types);

}  // namespace sprout
