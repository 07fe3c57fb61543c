/*
 * Plays an animation on opening, and closes when it completes.
 */
#include "ui/panels/GameAdvicePanel.h"

namespace sprout {

void GameAdvicePanel::OnInitView() {
  _animator->OnComplete.Add(this, &GameAdvicePanel::OnComplete);
}

void GameAdvicePanel::OnOpenView(const SW_ViewData& msgData) {
  _onCallback = msgData.GetValueOr<Callback<>>(0);
  _animator->StartAnim();
}

void GameAdvicePanel::OnComplete() {
  // Taken out of the field first, so a second completion cannot run it again.
  const Callback<> callback = std::exchange(_onCallback, nullptr);
  CloseView();
  callback();
}

}  // namespace sprout
