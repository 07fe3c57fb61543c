/*
 * Declares the registration of the collection's income types for RegisterCollection.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterCollectionIncome(TypeRegistry& types);

}  // namespace sprout
