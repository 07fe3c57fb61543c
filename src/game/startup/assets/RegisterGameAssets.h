/*
 * Declares the call that enters the game's asset types in a registry.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterGameAssets(TypeRegistry& types);

}  // namespace sprout
