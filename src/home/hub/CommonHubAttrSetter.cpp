#include "home/hub/CommonHubAttrSetter.h"

#include "cultivation/engine/host/PlantFlowTransitionGuard.h"
#include "ui/view/UIManager.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {

void CommonHubAttrSetter::ApplyActiveHubAttr() {
  // The home regains the focus for a moment on the way into a cultivation screen, which has a mask of its own.
  if (ViewConnector && ViewConnector->Table() == UIPanel::HomePanel && PlantFlowTransitionGuard::IsTransitioning()) {
    Log::Info("[CommonHubAttrSetter] 拦截：HomePanel 获焦但过渡标志为true，跳过 SetHubAttr");
    return;
  }
  EventManager::Instance()->SendEvent(GameEventCode::SetHubAttr, ActiveHubAttr);
}

void CommonHubAttrSetter::OnFocusInactive() {
  if (!RestoreOnInactive) return;
  // A window opened over the screen, a story for one, leaves the mask alone: the screen restores it when it closes.
  if (ViewConnector && ViewConnector->IsOpen()) return;
  RestoreHubAttr();
}

void CommonHubAttrSetter::OnCloseView() {
  if (RestoreOnInactive) RestoreHubAttr();
}

void CommonHubAttrSetter::RestoreHubAttr() {
  // A screen that takes the focus with a mask of its own sends that one.
  const auto focused = UIManager::Instance()->CurFocusView();
  if (focused && focused.Get() != ViewConnector.Get() && focused->GetNode().GetComponent<CommonHubAttrSetter>()) return;
  EventManager::Instance()->SendEvent(GameEventCode::SetHubAttr, InactiveHubAttr);
}

}  // namespace sprout
