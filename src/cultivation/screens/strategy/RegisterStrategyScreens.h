#pragma once

namespace sprout {

class TypeRegistry;

// The strategy choice, the submit screen, the crop list, the growth-option banner and the skill badge.
void RegisterStrategyScreens(TypeRegistry& types);

}  // namespace sprout
