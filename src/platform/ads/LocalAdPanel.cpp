/*
 * Runs the countdown of the local ad and reports once whether it was finished. Update advances the
 * time until ShowCountdown enables the finish button, and that button's state also tells Update to
 * stop. End and OnCloseView both take _onEnd out before calling it, so whichever comes first gives
 * the report.
 */
#include "platform/ads/LocalAdPanel.h"

#include <cmath>

#include "engine/core/Time.h"

namespace sprout {

void LocalAdPanel::OnInitView() {
  BindUIButton(_finishBtn, &LocalAdPanel::OnClick_Finish, SeAudio::Gameplay_ShortBtn_02);
  BindUIButton(_skipBtn, &LocalAdPanel::OnClick_Skip, SeAudio::Gameplay_ShortBtn_02);
}

void LocalAdPanel::OnOpenView(const SW_ViewData& msgData) {
  _rewarded = msgData.GetValueOr<bool>(0, true);
  _onEnd = msgData.GetValueOr<Callback<bool>>(1, {});
  _elapsed = 0;
  _finishBtn->SetInteractable(false);
  _progress->SetValue(0);
  ShowCountdown();
  _finishText->SetText(_rewarded ? "领取奖励" : "关闭");
}

// What is left to watch, and what watching it gives.
void LocalAdPanel::ShowCountdown() {
  // Rounded up: after 0.5 of the 3 seconds, 2.5 are left and 3 is shown. It reaches 0 only when
  // the full time has passed.
  const int left = int(std::ceil(PlaySeconds - _elapsed));
  if (left > 0) {
    _hint->SetText(_rewarded ? fmt::format("再看 {} 秒即可领取奖励", left) : fmt::format("{} 秒后可以关闭", left));
    return;
  }
  _hint->SetText(_rewarded ? "播放完毕，奖励可以领取了" : "播放完毕");
  _finishBtn->SetInteractable(true);
}

void LocalAdPanel::Update() {
  if (_finishBtn->IsInteractable()) return;
  _elapsed += Time::Delta();
  _progress->SetValue(std::min(1.0f, _elapsed / PlaySeconds));
  ShowCountdown();
}

void LocalAdPanel::OnClick_Finish() {
  End(true);
}

void LocalAdPanel::OnClick_Skip() {
  End(false);
}

void LocalAdPanel::End(bool finished) {
  // Emptied before CloseView, so that OnCloseView does not report false for a finished ad.
  const Callback<bool> onEnd = std::exchange(_onEnd, nullptr);
  CloseView();
  onEnd(finished);
}

// Closed by anything but its buttons, the ad was not finished.
void LocalAdPanel::OnCloseView() {
  const Callback<bool> onEnd = std::exchange(_onEnd, nullptr);
  onEnd(false);
}

}  // namespace sprout
