#pragma once

#include <memory>

#include "engine/text/Label.h"
#include "ui/tween/BasilAnimator.h"
#include "ui/tween/BasilTween.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

// The heat gauge's own screen: a needle over the dial at the current heat, and a rewarded video that pays three unit
// amounts of gold and research points. While it is open the dial follows the engine's record.
class HeatPanel : public SW_AbstractModule {
 public:
  static constexpr float POINTER_MIN_ANGLE = 90.0f;
  static constexpr float POINTER_MAX_ANGLE = -90.0f;

  // The needle's angle at that heat, from 90 at 0 to -90 at 100.
  static float PointerAngle(int heat);
  void WatchClick();
  void RefreshPointer(bool animated);

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& data) override;
  void OnCloseView() override;

 private:
  void ShowHeat();
  void OnHeatChanged();

  Ref<Button> QuitBtn;
  Ref<Button> WatchBtn;
  Ref<Label> Info;
  Ref<Label> Heat;
  Ref<Node> Point;
  Ref<BasilAnimator> BgAnim;
  float PointEulerAnimTime = 0.6f;

  std::shared_ptr<BasilTween> _pointerTween;
  // The needle is still until the dial's opening animation has ended.
  bool _isPointerShown = false;

  FIELDS_DERIVED(HeatPanel, SW_AbstractModule, (QuitBtn, Required), (WatchBtn, Required), Info, (Heat, Required),
                 (Point, Required), BgAnim, PointEulerAnimTime)
};

}  // namespace sprout
