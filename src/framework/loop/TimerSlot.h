#pragma once

#include <memory>

#include "engine/core/Callback.h"

namespace sprout {

class TimeHandler;

// Holds at most one timer of GameUpdateMgr, and kills it on being destroyed.
class TimerSlot {
 public:
  TimerSlot() = default;
  TimerSlot(const TimerSlot&) = delete;
  TimerSlot& operator=(const TimerSlot&) = delete;
  ~TimerSlot() { Kill(); }

  // Kills the timer before it. With no time to wait `onComplete` runs inside the call, and may start the next.
  void Start(float seconds, Callback<> onComplete, Callback<float> onProgress = {});
  void Kill();
  bool IsPlaying() const;

 private:
  std::shared_ptr<TimeHandler> _timer;
};

}  // namespace sprout
