/*
 * Declares the call that enters the developer console among component types.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterConsole(TypeRegistry& types);

}  // namespace sprout
