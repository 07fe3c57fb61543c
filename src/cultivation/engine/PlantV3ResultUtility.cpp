/*
 * Calls NotBuilt first; if that returns, clears the caller's result and reports false.
 */
#include "cultivation/engine/PlantV3ResultUtility.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

bool PlantV3ResultUtility::TryResolve(const UserCultivateData& /*cultivateData*/, PlantV3ResolvedResult& result) {
  NotBuilt();
  result = {};
  return false;
}

}  // namespace sprout
