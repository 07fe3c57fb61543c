#include "platform/ads/ADPlayer.h"

namespace sprout {

// Each report is taken out before it runs, so a report that starts the next show keeps that show's receivers.
void ADListener::OnAdClose() {
  const Callback<> close = std::exchange(onClose, nullptr);
  close();
}

void ADListener::OnRewardVerify(bool rewardVerify, int /*rewardAmount*/, const std::string& /*rewardName*/) {
  Complete(rewardVerify);
}

void ADListener::Complete(bool result) {
  const Callback<bool> complete = std::exchange(onVideoComplete, nullptr);
  complete(result);
}

ADPlayer& ADPlayer::Init(std::string key) {
  Key = std::move(key);
  curState = Empty;
  adListener = std::make_shared<ADListener>();
  OnInit();
  return *this;
}

void ADPlayer::NotifyShowStarted() {
  OnShowStartedAction();
}

void ADPlayer::OnError(const std::any& /*code*/, const std::string& /*message*/) {
  const Callback<> action = std::exchange(OnErrorAction, nullptr);
  action();
  curState = Empty;
}

}  // namespace sprout
