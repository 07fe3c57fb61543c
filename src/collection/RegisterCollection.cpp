#include "collection/RegisterCollection.h"

#include "collection/income/RegisterCollectionIncome.h"

namespace sprout {

void RegisterCollection(TypeRegistry& types) {
  RegisterCollectionIncome(types);
}

}  // namespace sprout
