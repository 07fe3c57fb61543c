#pragma once

#include "engine/core/Callback.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

// The desktop's ad: a short interlude that covers the game and holds the focus. It is opened with whether it is a
// rewarded video and a callback that hears whether it was finished; skipping, or any other close, is false.
class LocalAdPanel : public SW_AbstractModule {
 public:
  static constexpr std::string_view Name = "LocalAdPanel";
  // How long it plays before it can be finished.
  static constexpr float PlaySeconds = 3;

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& msgData) override;
  void OnCloseView() override;
  void Update() override;

 private:
  void OnClick_Finish();
  void OnClick_Skip();
  void ShowCountdown();
  void End(bool finished);

  Ref<Button> _finishBtn;
  Ref<Button> _skipBtn;
  Ref<Slider> _progress;
  Ref<Label> _hint;
  Ref<Label> _finishText;
  Callback<bool> _onEnd;
  bool _rewarded = true;
  float _elapsed = 0;
  FIELDS_DERIVED(LocalAdPanel, SW_AbstractModule, (_finishBtn, Required), (_skipBtn, Required), (_progress, Required),
                 (_hint, Required), (_finishText, Required))
};

}  // namespace sprout
