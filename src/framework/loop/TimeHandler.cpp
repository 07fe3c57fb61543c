/*
 * Counts one timer towards its duration: a step reports the progress, adds one frame or the
 * frame's seconds, and completes the timer once the duration is reached.
 */
#include "framework/loop/TimeHandler.h"

#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/core/Time.h"

namespace sprout {

TimeHandler::TimeHandler(float duration, Unit unit, Callback<> onComplete, Callback<float> onUpdate, UntypedRef owner)
    : _maxTime(duration),
      _onComplete(std::move(onComplete)),
      _onUpdate(std::move(onUpdate)),
      _gameObject(owner),
      _isMono(owner.IsAssigned()),
      _hasFramePlayer(unit == Unit::Frames) {}

int TimeHandler::CurFrameIndex() const {
  return SaturatingCast<int>(_delayTime);
}

void TimeHandler::ChangeProgress(float progress) {
  if (!IsPlaying()) return;
  const auto pin = shared_from_this();
  // Whole frames only: 0.25 of 10 frames gives 2, so the step below reports 0.2 and goes on to 3.
  _delayTime = _hasFramePlayer ? std::floor(_maxTime * progress) : _maxTime * progress;
  Step(Time::Delta());
}

void TimeHandler::Step(float frameSeconds) {
  if (IsDone()) return;
  if (_isMono && !_gameObject) Kill();
  if (_isKill || _isPause) return;

  Guarded("a timer's progress", [this] { _onUpdate(CurProgress()); });
  // The progress callback may have killed the timer, which must then not complete. A pause made
  // there takes effect from the next step.
  if (_isKill) return;

  _delayTime += _hasFramePlayer ? 1 : frameSeconds;
  if (!IsDone()) return;
  Guarded("a timer's completion", _onComplete);
  Kill();
}

void TimeHandler::DropCallbacks() {
  _onComplete = nullptr;
  _onUpdate = nullptr;
}

}  // namespace sprout
