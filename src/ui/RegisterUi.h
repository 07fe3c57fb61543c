/*
 * Declares the single entry point that registers the UI types.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterUi(TypeRegistry& types);

}  // namespace sprout
