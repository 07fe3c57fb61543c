/*
 * Declares the ranking types' registration, needing only a forward-declared registry.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterRanking(TypeRegistry& types);

}  // namespace sprout
