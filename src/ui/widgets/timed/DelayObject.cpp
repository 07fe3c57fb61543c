/*
 * Applies the chosen action to the node first and reports through OnDelayComplete last.
 */
#include "ui/widgets/timed/DelayObject.h"

namespace sprout {

void DelayObject::Expire() {
  if (ActionType == DelayActionType::Destroy) GetNode().Destroy();
  if (ActionType == DelayActionType::Disable) GetNode().SetActive(false);
  OnDelayComplete(this);
}

}  // namespace sprout
