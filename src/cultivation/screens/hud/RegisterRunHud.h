#pragma once

namespace sprout {

class TypeRegistry;

// The chip badge and the protocol entry locks of the run screen.
void RegisterRunHud(TypeRegistry& types);

}  // namespace sprout
