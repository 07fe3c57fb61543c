#pragma once

namespace sprout {

class TypeRegistry;

// Every type that content may name. The game, the bake and the tests all begin with this.
void RegisterGame(TypeRegistry& types);

}  // namespace sprout
