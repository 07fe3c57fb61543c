#pragma once

#include <memory>

#include "engine/core/Callback.h"
#include "engine/flow/Task.h"
#include "engine/motion/Ease.h"

namespace sprout {

namespace detail {
class Timeline;
}

// What a looping tween does at the end of a pass.
enum class LoopStyle { Restart, Yoyo };

// A handle to a one-off animation: one value, or a sequence of other tweens. It starts by itself in the next
// FrameStage::Animation, runs whether or not the handle is kept, and is killed when its owner is destroyed. Set it up
// in the statement that makes it. An empty handle ignores everything. TweenShortcuts.h has the common ones.
//
//   _pulse.Kill();
//   _pulse = Tween::Sequence(this)
//                .AppendInterval(0.16f)
//                .Append(Tween::Value(this, before, after, 0.32f, {this, &Score::Show}))
//                .Join(TweenScale(_label, Vec3(1.18f), 0.18f).Loop(2, LoopStyle::Yoyo));
//   co_await _pulse;
class Tween {
 public:
  static constexpr int Forever = -1;

  Tween() = default;

  // These ease with OutQuad unless told otherwise. `owner` may be null.
  static Tween Value(const Object* owner, float from, float to, float seconds, Callback<float> apply);
  // Passes the eased progress from 0 to 1.
  static Tween Progress(const Object* owner, float seconds, Callback<float> apply);
  static Tween Sequence(const Object* owner);

  // A sequence has no ease of its own.
  Tween WithEase(Ease ease, float overshoot = DefaultOvershoot) const;
  Tween WithDelay(float seconds) const;
  // There and back again is two passes.
  Tween Loop(int passes, LoopStyle style = LoopStyle::Restart) const;
  // Ignores the time scale. Within a sequence, the sequence's choice holds.
  Tween Unscaled() const;
  Tween OnComplete(Callback<> callback) const;

  // For sequences. A tween that is added runs only as a part of the sequence; if it loops forever, it makes one pass.
  Tween Append(const Tween& tween) const;
  // Starts together with whatever was appended last.
  Tween Join(const Tween& tween) const;
  Tween Insert(float atSeconds, const Tween& tween) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Callback<> callback) const;
  Tween InsertCallback(float atSeconds, Callback<> callback) const;

  // Neither completed nor killed.
  bool IsRunning() const;
  // With its delay and all its passes.
  float Seconds() const;
  void SetPaused(bool paused) const;
  // Stops it where it is, without its callbacks.
  void Kill() const;
  // Jumps to the end, with the callbacks on the way. One that loops forever ends with its current pass.
  void Complete() const;
  static void KillAllOf(const Object* owner);

  // Ends when the tween does, whether completed or killed.
  Task<> Ended() const;
  detail::TaskAwaiter<void> operator co_await() const { return Ended().operator co_await(); }

 private:
  explicit Tween(std::shared_ptr<detail::Timeline> timeline) : _timeline(std::move(timeline)) {}

  std::shared_ptr<detail::Timeline> _timeline;
};

}  // namespace sprout
