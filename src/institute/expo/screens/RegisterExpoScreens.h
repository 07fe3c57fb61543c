/*
 * Declares the registration call for the expo's screen types.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterExpoScreens(TypeRegistry& types);

}  // namespace sprout
