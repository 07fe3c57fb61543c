#pragma once

namespace sprout {

class TypeRegistry;

// The quest list and its rows.
void RegisterQuests(TypeRegistry& types);

}  // namespace sprout
