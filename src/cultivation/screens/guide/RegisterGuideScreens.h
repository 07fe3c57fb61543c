#pragma once

namespace sprout {

class TypeRegistry;

// The card-shape guide before the first run, and the help pages of the three protocols.
void RegisterGuideScreens(TypeRegistry& types);

}  // namespace sprout
