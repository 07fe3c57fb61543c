#pragma once

#include "ui/effects/screen/CameraEffectUtils.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

// A panel module that blurs or greys the game camera while its panel has the focus.
class CommonBlurEffectTable : public SW_AbstractModule {
 public:
  sprout::BlurEffectType BlurEffectType = sprout::BlurEffectType::Blur;
  float EffectDuration = 0.2f;

 protected:
  void OnOpenView(const SW_ViewData&) override;
  void OnCloseView() override;
  void OnFocusActive() override;
  void OnFocusInactive() override;

 private:
  bool IsOwn(const Ref<SW_AbstractView>& view) const { return view && &view->GetNode() == &GetNode(); }
  void FadeTo(float target) const;

  FIELDS_DERIVED(CommonBlurEffectTable, SW_AbstractModule, BlurEffectType, EffectDuration)
};

}  // namespace sprout
