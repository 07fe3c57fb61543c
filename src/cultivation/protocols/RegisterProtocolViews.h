#pragma once

namespace sprout {

class TypeRegistry;

// The protocol stage, its three tables and the pass bar.
void RegisterProtocolViews(TypeRegistry& types);

}  // namespace sprout
