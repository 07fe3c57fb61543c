#pragma once

namespace sprout {

class TypeRegistry;

// The seedling and roulette views of the run screen.
void RegisterPhases(TypeRegistry& types);

}  // namespace sprout
