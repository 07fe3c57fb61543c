/*
 * Runs one tween whose value and completion events pass through this object to the callbacks of
 * the latest Play. The playing flag, shared by Play, Stop and completion, tells a running
 * animation from a finished one.
 */
#include "ui/scroll/motion/QScrollAnimator.h"

namespace sprout {
namespace {

constexpr float InitialDuration = 0.3f;

}  // namespace

QScrollAnimator::QScrollAnimator()
    : _options(BasilTweenOptions::Create(TweenType::Game, InitialDuration, Ease::OutCubic)),
      _tween(BasilTween::Create({this, &QScrollAnimator::OnTweenUpdate}, 0.0f, 0.0f, _options)) {}

void QScrollAnimator::Play(float from, float to, float duration, Callback<float> onUpdate, Callback<> onComplete) {
  if (!_tween) return;
  _onUpdate = std::move(onUpdate);
  _onComplete = std::move(onComplete);
  _options->Duration = duration;
  _tween->RefreshValue(from, to);
  // Set first, because an animation that takes no time completes within Start.
  _isPlaying = true;
  _tween->SetOnComplete({this, &QScrollAnimator::OnTweenComplete}).Start(0);
}

void QScrollAnimator::Stop() {
  // The flag falls before End, so a Stop called by the completion callback does nothing.
  if (std::exchange(_isPlaying, false)) _tween->End();
}

void QScrollAnimator::Kill() {
  if (_tween) _tween->Kill();
  // From here on Play returns early.
  _tween.reset();
  _isPlaying = false;
}

void QScrollAnimator::OnTweenComplete() {
  _isPlaying = false;
  _onComplete();
}

}  // namespace sprout
