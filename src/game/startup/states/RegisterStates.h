/*
 * Declares the registration of GameSetup, with TypeRegistry only forward-declared for the
 * reference.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterStates(TypeRegistry& types);

}  // namespace sprout
