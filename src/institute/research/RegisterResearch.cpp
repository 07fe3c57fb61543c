/*
 * Adds the research institute's configuration asset to the type registry it is handed.
 */
#include "institute/research/RegisterResearch.h"

#include "engine/fields/TypeRegistry.h"
#include "institute/research/ResearchInstituteConfig.h"

namespace sprout {

void RegisterResearch(TypeRegistry& types) {
  types.Add<ResearchInstituteConfig>();
}

}  // namespace sprout
