#pragma once

#include <memory>

#include "ui/tween/BasilAnim.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

// Fades the whole screen out when it opens, and in again when it closes.
class NoneBlackPanel : public SW_AbstractModule {
 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData&) override { Play(false); }
  void OnCloseView() override { Play(true); }

 private:
  void Play(bool isFlip);

  Ref<BasilAnimBase> NoneBlackAnim;
  std::shared_ptr<BasilTweenOptions> _tweenOptions;

  FIELDS_DERIVED(NoneBlackPanel, SW_AbstractModule, (NoneBlackAnim, Required))
};

}  // namespace sprout
