/*
 * Adds the component types of the home panels to the type registry in one call.
 */
#include "home/panels/RegisterHomePanels.h"

#include "engine/fields/TypeRegistry.h"
#include "home/panels/AdvertisementPanel.h"
#include "home/panels/ChartAnimationController.h"
#include "home/panels/CommonAchievementPanel.h"
#include "home/panels/CommonAchievementTip.h"
#include "home/panels/ShareRewardButton.h"
#include "home/panels/SurveyPanel.h"
#include "home/panels/SwitchPanel.h"
#include "home/panels/UserPanel.h"

namespace sprout {

void RegisterHomePanels(TypeRegistry& types) {
  // AchievementItem has no header of its own: it comes with CommonAchievementPanel.h and needs its
  // own entry beside the panel.
  types.Add<AchievementItem, AdvertisementPanel, ChartAnimationController, CommonAchievementPanel, CommonAchievementTip,
            ShareRewardButton, SurveyPanel, SwitchPanel, UserPanel>();
}

}  // namespace sprout
