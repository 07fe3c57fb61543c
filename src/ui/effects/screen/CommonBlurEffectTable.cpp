#include "ui/effects/screen/CommonBlurEffectTable.h"

#include "ui/view/UIManager.h"

namespace sprout {

void CommonBlurEffectTable::OnFocusActive() {
  FadeTo(1);
}

void CommonBlurEffectTable::OnFocusInactive() {
  const Ref<SW_AbstractView> focus = UIManager::Instance()->CurFocusView();
  if (!focus || !focus->GetComponent<CommonBlurEffectTable>()) FadeTo(0);
}

// A view that closes with none to take the focus from it hears of no change of focus, then or when it opens again.
void CommonBlurEffectTable::OnCloseView() {
  const auto keepsBlur = [this](const Ref<SW_AbstractView>& view) {
    return !IsOwn(view) && view->GetComponent<CommonBlurEffectTable>();
  };
  const SW_Controller& views = *UIManager::Instance();
  if (IsOwn(views.CurFocusView()) && std::ranges::none_of(views.OpenViews(), keepsBlur)) FadeTo(0);
}

void CommonBlurEffectTable::OnOpenView(const SW_ViewData&) {
  if (IsOwn(UIManager::Instance()->CurFocusView())) FadeTo(1);
}

void CommonBlurEffectTable::FadeTo(float target) const {
  CameraEffectUtils::Instance()->SetGameCamBlur(target, EffectDuration, {}, BlurEffectType);
}

}  // namespace sprout
