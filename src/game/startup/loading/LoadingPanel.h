#pragma once

#include <memory>

#include "engine/ui/graphics/Image.h"
#include "framework/loop/TimerSlot.h"
#include "ui/tween/BasilTween.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

// A curtain that is wiped over the screen, held, and wiped away. Opened with a number other than 1, it shows its second
// picture.
class LoadingPanel : public SW_AbstractModule {
 protected:
  void OnOpenView(const SW_ViewData& msgData) override;
  void OnCloseView() override;
  void OnDestroyView() override { StopWipe(); }

 private:
  // From 0, closed, to 1, gone.
  void SetSlider(float value);
  void Wipe(float from, float to, Callback<> onComplete);
  void StopWipe();
  void OnCurtainClosed();
  void Continue() { ViewConnector->Continue(); }

  Ref<Image> _firstImage;
  Ref<Image> _secondImage;
  Ref<Node> _tip;
  std::shared_ptr<BasilTweenOptions> _tweenOptions;
  // Seconds for which the closed curtain is held.
  float _delay = 1;

  Ref<Image> _curtain;
  std::shared_ptr<BasilTween> _tween;
  TimerSlot _hold;

  FIELDS_DERIVED(LoadingPanel, SW_AbstractModule, (_firstImage, Required), (_secondImage, Required), (_tip, Required),
                 _tweenOptions, _delay)
};

}  // namespace sprout
