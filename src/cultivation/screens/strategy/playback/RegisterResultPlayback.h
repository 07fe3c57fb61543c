#pragma once

namespace sprout {

class TypeRegistry;

// The result screen's stat slots and its flavour rules.
void RegisterResultPlayback(TypeRegistry& types);

}  // namespace sprout
