#pragma once

#include "ui/tween/BasilAnimator.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

// The advice on healthy play, on the system layer. It shows for as long as its animation runs, closes, and then calls
// the callback that it was opened with.
class GameAdvicePanel : public SW_AbstractModule {
 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& msgData) override;

 private:
  void OnComplete();

  Ref<BasilAnimator> _animator;
  Callback<> _onCallback;

  FIELDS_DERIVED(GameAdvicePanel, SW_AbstractModule, (_animator, Required))
};

}  // namespace sprout
