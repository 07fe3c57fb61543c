/*
 * Declares the call that adds the run screen's panel type.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterRunScreen(TypeRegistry& types);

}  // namespace sprout
