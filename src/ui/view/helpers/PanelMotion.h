#pragma once

#include "engine/ui/graphics/AlphaGroup.h"
#include "ui/tween/BasilTween.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

// The standard way for a panel to arrive and leave: all of it fades, and its window pops. It runs after the panel's
// other modules, and holds the close until the panel is out of sight. Meanwhile the panel's controls do not answer.
class PanelMotion : public SW_AbstractModule {
 public:
  static constexpr int AfterOtherModules = 100;

  PanelMotion() { prioritylevel = AfterOtherModules; }

  // Ends a motion under way at once, where it was going, as if it had played out. A panel that changes its own
  // alpha settles it first, or an arrival still fading in would undo the change.
  void Settle();

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& msgData) override;
  void OnCloseView() override;
  void OnDestroyView() override { Stop(); }

 private:
  void Stop();
  void Play(float seconds, float toAlpha, float fromScale, float toScale, BasilEaseMethod popEase);
  void ShowScale(float scale);

  // Empty for a panel that only fades.
  Ref<Node> _window;
  float _arriveSeconds = 0.25f;
  float _leaveSeconds = 0.16f;
  // The opener's callback waits until the panel has arrived.
  bool _holdsOpen = false;

  Ref<AlphaGroup> _group;
  Vec3 _restScale{1};
  std::shared_ptr<BasilTween> _fade;
  std::shared_ptr<BasilTween> _pop;

  FIELDS_DERIVED(PanelMotion, SW_AbstractModule, _window, _arriveSeconds, _leaveSeconds, _holdsOpen)
};

}  // namespace sprout
