#include "home/hub/CommonHubAttrSetter.h"

#include "ui/view/UIManager.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {

void CommonHubAttrSetter::ApplyActiveHubAttr() {
  EventManager::Instance()->SendEvent(GameEventCode::SetHubAttr, ActiveHubAttr);
}

void CommonHubAttrSetter::OnFocusInactive() {
  if (!RestoreOnInactive) return;
  // A screen that takes the focus with a mask of its own sends that one.
  const auto focused = UIManager::Instance()->CurFocusView();
  if (focused && focused->GetNode().GetComponent<CommonHubAttrSetter>()) return;
  EventManager::Instance()->SendEvent(GameEventCode::SetHubAttr, InactiveHubAttr);
}

}  // namespace sprout
