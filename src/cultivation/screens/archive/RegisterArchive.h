#pragma once

namespace sprout {

class TypeRegistry;

// The seed draw.
void RegisterArchive(TypeRegistry& types);

}  // namespace sprout
