/*
 * Adds the ranking panels, their row item and the text effect to the type registry it is handed,
 * in one call.
 */
#include "institute/ranking/RegisterRanking.h"

#include "engine/fields/TypeRegistry.h"
#include "institute/ranking/screens/RankPanel.h"
#include "institute/ranking/screens/RankingPanel.h"
#include "institute/ranking/screens/TextJumpLoopEffect.h"

namespace sprout {

void RegisterRanking(TypeRegistry& types) {
  types.Add<RankingPanel, RankingEntryItem, TextJumpLoopEffect, RankPanel>();
}

}  // namespace sprout
