/*
 * Reads the cultivate record from the account and sets or lifts the strategy screen's limit by
 * flags that the caller has worked out.
 */
#include "story/intro/InitStoryColourFlow.h"

#include "game/startup/account/Account.h"

namespace sprout::InitStoryFlow {

const std::shared_ptr<UserCultivateData>& CultivateRecord() {
  return Account::Instance()->AccountGameData->CultivateData;
}

void RefreshStrategyRestriction(const Ref<MvpHomePanel>& panel, bool active, bool restrict,
                                void (MvpHomePanel::*apply)()) {
  // An inactive flow leaves the screen's limit as it is.
  if (!panel || !active) return;
  if (restrict) {
    (panel.Get()->*apply)();
  } else {
    panel->ResetInitStoryStrategyLimit();
  }
}

}  // namespace sprout::InitStoryFlow
