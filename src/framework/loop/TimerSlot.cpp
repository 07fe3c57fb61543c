/*
 * Ends the current wait before starting another, so that a replaced timer can no longer complete.
 */
#include "framework/loop/TimerSlot.h"

#include "framework/loop/GameUpdateMgr.h"

namespace sprout {

void TimerSlot::Start(float seconds, Callback<> onComplete, Callback<float> onProgress) {
  Kill();
  if (seconds > 0) {
    _timer = GameUpdateMgr::Instance()->CreateTimer(seconds, std::move(onComplete), std::move(onProgress));
  } else {
    onComplete();
  }
}

void TimerSlot::Kill() {
  if (_timer) std::exchange(_timer, nullptr)->Kill();
}

bool TimerSlot::IsPlaying() const {
  // A timer that has run out stays held, so the handle alone does not tell.
  return _timer && _timer->IsPlaying();
}

}  // namespace sprout
