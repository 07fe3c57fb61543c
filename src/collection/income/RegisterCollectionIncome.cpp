/*
 * Adds the offline income panel to the registry, so that layouts can name it.
 */
#include "collection/income/RegisterCollectionIncome.h"

#include "collection/income/OfflineTipPanel.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterCollectionIncome(TypeRegistry& types) {
  types.Add<OfflineTipPanel>();
}

}  // namespace sprout
