/*
 * Plays one animation, flipped on closing, and lets the view connector continue when it ends.
 */
#include "game/startup/loading/NoneBlackPanel.h"

namespace sprout {

void NoneBlackPanel::OnInitView() {
  _tweenOptions = NoneBlackAnim->BasilAnimation().TweenOptions;
}

void NoneBlackPanel::Play(bool isFlip) {
  _tweenOptions->IsFlip = isFlip;
  ViewConnector->Await();
  NoneBlackAnim->StartAnim({ViewConnector.Get(), &SW_ModuleConnector::Continue});
}

}  // namespace sprout
