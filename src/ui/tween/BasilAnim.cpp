/*
 * Plays one tween for a component: starting and seeking go through Prepare(), which obtains the
 * tween on first use, and the tween's completion comes back through _onComplete().
 */
#include "ui/tween/BasilAnim.h"

namespace sprout {

// One that was started on a node that never woke gets no OnDestroy.
BasilAnimBase::~BasilAnimBase() {
  if (_tween) _tween->Kill();
}

void BasilAnimBase::StartAnim() {
  if (Prepare()) _tween->Start(0);
}

void BasilAnimBase::StartAnim(Callback<> onComplete) {
  _oncomplete = std::move(onComplete);
  StartAnim();
}

void BasilAnimBase::PauseAnim() {
  if (_tween) _tween->Pause();
}

void BasilAnimBase::ResumeAnim() {
  if (_tween) _tween->Resume();
}

void BasilAnimBase::StopAnim() {
  if (_tween) _tween->End();
}

void BasilAnimBase::SetPlayTime(float time) {
  if (Prepare()) _tween->SetPlayTime(time);
}

void BasilAnimBase::OnEnable() {
  if (IsAutoPlay) StartAnim();
}

void BasilAnimBase::OnDestroy() {
  if (_tween) _tween->Kill();
  _oncomplete = nullptr;
}

void BasilAnimBase::_onComplete() {
  // The field is emptied before the call, so a callback that starts the animation again may set a
  // new callback without losing it.
  Guarded("an animation's completion", std::exchange(_oncomplete, nullptr));
  OnComplete.Emit();
}

bool BasilAnimBase::Prepare() {
  BasilPlayerBase& player = BasilAnimation();
  if (!_tween) {
    // A failure leaves _tween null, so the next start tries again.
    if (!player.Init(GetNode())) return false;
    _tween = player.Tween();
    _tween->OnComplete.Add(this, &BasilAnimBase::_onComplete);
  }
  player.RefreshChannel();
  return true;
}

}  // namespace sprout
