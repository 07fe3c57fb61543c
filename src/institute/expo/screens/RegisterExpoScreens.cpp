/*
 * Makes the ceremony screen, the result screen and the winner list item known to the type registry
 * in one call.
 */
#include "institute/expo/screens/RegisterExpoScreens.h"

#include "engine/fields/TypeRegistry.h"
#include "institute/expo/CompetitionWinnerListItem.h"
#include "institute/expo/screens/CompetitionPanel.h"
#include "institute/expo/screens/CompetitionResltPanel.h"

namespace sprout {

void RegisterExpoScreens(TypeRegistry& types) {
  types.Add<CompetitionPanel, CompetitionResltPanel, CompetitionWinnerListItem>();
}

}  // namespace sprout
