#pragma once

namespace sprout {

class TypeRegistry;

// The screen that plays a strategy stage's result.
void RegisterResultHud(TypeRegistry& types);

}  // namespace sprout
