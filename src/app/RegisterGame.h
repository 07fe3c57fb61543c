#pragma once

namespace sprout {

class TypeRegistry;

// Every type that content may name, and what the framework needs of the game. The game, the bake and the tests all
// begin with this.
void RegisterGame(TypeRegistry& types);

}  // namespace sprout
