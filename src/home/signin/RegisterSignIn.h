/*
 * Declares the one call that registers the sign-in view types.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterSignIn(TypeRegistry& types);

}  // namespace sprout
