#include "platform/ads/LocalAdPanel.h"

#include <cmath>

#include "engine/core/Time.h"

namespace sprout {

void LocalAdPanel::OnInitView() {
  BindUIButton(_finishBtn, &LocalAdPanel::OnClick_Finish, SeAudio::Gameplay_ShortBtn_02);
  BindUIButton(_skipBtn, &LocalAdPanel::OnClick_Skip, SeAudio::Gameplay_ShortBtn_02);
}

void LocalAdPanel::OnOpenView(const SW_ViewData& msgData) {
  const bool rewarded = msgData.GetValueOr<bool>(0, true);
  _onEnd = msgData.GetValueOr<Callback<bool>>(1, {});
  _elapsed = 0;
  _finishBtn->SetInteractable(false);
  _progress->SetValue(0);
  _hint->SetText(rewarded ? "看完即可领取奖励" : "稍后即可关闭");
  _finishText->SetText(rewarded ? "领取奖励" : "关闭");
}

void LocalAdPanel::Update() {
  if (_finishBtn->IsInteractable()) return;
  _elapsed += Time::Delta();
  _progress->SetValue(std::min(1.0f, _elapsed / PlaySeconds));
  const int left = int(std::ceil(PlaySeconds - _elapsed));
  if (left > 0) {
    _hint->SetText(fmt::format("还剩 {} 秒", left));
  } else {
    _hint->SetText("播放完毕");
    _finishBtn->SetInteractable(true);
  }
}

void LocalAdPanel::OnClick_Finish() {
  End(true);
}

void LocalAdPanel::OnClick_Skip() {
  End(false);
}

void LocalAdPanel::End(bool finished) {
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
