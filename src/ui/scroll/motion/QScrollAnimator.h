#pragma once

#include "ui/tween/BasilTween.h"

namespace sprout {

// Eases a scroll offset to a target, on one tween that it reuses. It runs on scaled time.
class QScrollAnimator : public Object {
 public:
  QScrollAnimator();

  // Delivers `from` at once. An animation that is still running is dropped without completing.
  void Play(float from, float to, float duration, Callback<float> onUpdate, Callback<> onComplete);
  // Lands on the target and completes.
  void Stop();
  void Kill();
  bool IsPlaying() const { return _isPlaying; }

 private:
  void OnTweenUpdate(float value) { _onUpdate(value); }
  void OnTweenComplete();

  BasilTween::Options _options;
  std::shared_ptr<BasilTween> _tween;
  Callback<float> _onUpdate;
  Callback<> _onComplete;
  bool _isPlaying = false;
};

}  // namespace sprout
