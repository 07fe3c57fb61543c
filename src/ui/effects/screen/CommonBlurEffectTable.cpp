#include "ui/effects/screen/CommonBlurEffectTable.h"

#include "ui/view/UIManager.h"

namespace sprout {

void CommonBlurEffectTable::OnFocusActive() {
  CameraEffectUtils::Instance()->SetGameCamBlur(1, EffectDuration, {}, BlurEffectType);
}

void CommonBlurEffectTable::OnFocusInactive() {
  const Ref<SW_AbstractView> focus = UIManager::Instance()->CurFocusView();
  // The controller goes on naming the last view after it has closed, and that must not keep the blur.
  const bool isHandedOn = focus && &focus->GetNode() != &GetNode() && focus->GetComponent<CommonBlurEffectTable>();
  if (!isHandedOn) CameraEffectUtils::Instance()->SetGameCamBlur(0, EffectDuration, {}, BlurEffectType);
}

}  // namespace sprout
