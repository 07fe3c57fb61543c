#include "collection/RegisterCollection.h"

#include "collection/income/RegisterCollectionIncome.h"
#include "collection/room/RegisterCollectionRoomCloud.h"

namespace sprout {

void RegisterCollection(TypeRegistry& types) {
  RegisterCollectionIncome(types);
  RegisterCollectionRoomCloud(types);
}

}  // namespace sprout
