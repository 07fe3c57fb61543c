/*
 * Builds tweens and keeps them running. A Tween is a shared pointer to a Timeline, and the set-up
 * methods change that timeline and return another handle to it, which is what makes chaining work.
 * New timelines wait in TweenRunner until its next Advance, which then moves them each frame until
 * they end. One that joins a sequence is dropped by the runner and moved by the sequence from then
 * on.
 */
#include "engine/motion/Tween.h"

#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Math.h"
#include "engine/core/Singletons.h"
#include "engine/core/Time.h"
#include "engine/motion/Timeline.h"

namespace sprout {
namespace {

using detail::Timeline;

// Owns and advances every tween that is not a part of a sequence.
class TweenRunner : public Object {
 public:
  TweenRunner() { FrameLoop::Get().On(FrameStage::Animation).Add(this, &TweenRunner::Advance); }

  std::shared_ptr<Timeline> Create(const Object* owner) {
    const auto timeline = std::make_shared<Timeline>();
    timeline->Owner = UntypedRef(owner);
    _newcomers.push_back(timeline);
    return timeline;
  }

  void KillAllOf(const Object* owner) {
    // Works on a copy, because killing a tween wakes its waiters, and their code may change the
    // lists. Newcomers are included so that a tween can be killed before its first frame.
    std::vector<std::shared_ptr<Timeline>> all = _running;
    all.insert(all.end(), _newcomers.begin(), _newcomers.end());
    for (const auto& timeline : all) {
      timeline->KillWhere(owner);
    }
  }

 private:
  void Advance() {
    // Tweens made during the walk below stay among the newcomers until the next frame.
    _running.insert(_running.end(), _newcomers.begin(), _newcomers.end());
    _newcomers.clear();
    const float scaled = Time::Delta();
    const float unscaled = Time::UnscaledDelta();
    for (const auto& timeline : _running) {
      // A part is moved by its sequence, and advancing it here as well would move it twice.
      if (!timeline->IsPart()) timeline->Advance(timeline->IsUnscaled ? unscaled : scaled);
    }
    // Done after the walk, so that the vector does not shift beneath it.
    std::erase_if(_running, [](const auto& timeline) { return timeline->IsPart() || timeline->HasEnded(); });
  }

  std::vector<std::shared_ptr<Timeline>> _running;
  // Kept apart so that a callback can make a tween while the others are walked.
  std::vector<std::shared_ptr<Timeline>> _newcomers;
};

}  // namespace

Tween Tween::Value(const Object* owner, float from, float to, float seconds, Callback<float> apply) {
  return Progress(owner, seconds, [from, to, apply = std::move(apply)](float progress) {
    // Lands on `to` itself, free of the rounding in the interpolation.
    apply(progress == 1 ? to : LerpUnclamped(from, to, progress));
  });
}

Tween Tween::Progress(const Object* owner, float seconds, Callback<float> apply) {
  Tween tween = Sequence(owner);
  // A negative duration becomes 0, which makes the tween jump to its end in one step.
  tween._timeline->PassSeconds = std::max(0.0f, seconds);
  tween._timeline->Apply = std::move(apply);
  return tween;
}

Tween Tween::Sequence(const Object* owner) {
  return Tween(Singletons::Get<TweenRunner>().Create(owner));
}

Tween Tween::WithEase(Ease ease, float overshoot) const {
  if (!_timeline) return *this;
  _timeline->Easing = ease;
  _timeline->Overshoot = overshoot;
  return *this;
}

Tween Tween::WithDelay(float seconds) const {
  if (_timeline) _timeline->Delay = std::max(0.0f, seconds);
  return *this;
}

Tween Tween::Loop(int passes, LoopStyle style) const {
  if (!_timeline) return *this;
  // Any negative count means forever, while 0 still plays one pass.
  _timeline->Passes = passes < 0 ? Forever : passes;
  _timeline->Style = style;
  return *this;
}

Tween Tween::Unscaled() const {
  if (_timeline) _timeline->IsUnscaled = true;
  return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
  if (_timeline) _timeline->Completed = std::move(callback);
  return *this;
}

Tween Tween::Append(const Tween& tween) const {
  // The empty interval moves JoinTime to the present end. If the sequence is 0.16 long, a 0.32
  // tween starts at 0.16 and the length becomes 0.48; a Join after it starts at 0.16 too.
  return AppendInterval(0).Join(tween);
}

Tween Tween::Join(const Tween& tween) const {
  return _timeline ? Insert(_timeline->JoinTime, tween) : *this;
}

Tween Tween::Insert(float atSeconds, const Tween& tween) const {
  if (!IsRunning() || !tween._timeline) return *this;
  // Two sequences would move one part by two clocks, and a sequence inside itself would never stop
  // recursing.
  if (tween._timeline->IsPart() || tween._timeline == _timeline) {
    throw std::invalid_argument("a tween can be a part of only one other sequence");
  }
  _timeline->AddPart(std::max(0.0f, atSeconds), tween._timeline);
  return *this;
}

Tween Tween::AppendInterval(float seconds) const {
  if (!_timeline) return *this;
  // Taken before the length grows, so a Join that follows starts together with the interval.
  _timeline->JoinTime = _timeline->PassSeconds;
  _timeline->PassSeconds += std::max(0.0f, seconds);
  return *this;
}

Tween Tween::AppendCallback(Callback<> callback) const {
  // The callback is the completion of an empty sequence of zero length, which fires as soon as its
  // start is reached. Checking IsRunning first matters: otherwise that sequence would be made
  // anyway and run the callback by itself.
  return IsRunning() ? Append(Sequence(nullptr).OnComplete(std::move(callback))) : *this;
}

Tween Tween::InsertCallback(float atSeconds, Callback<> callback) const {
  return IsRunning() ? Insert(atSeconds, Sequence(nullptr).OnComplete(std::move(callback))) : *this;
}

bool Tween::IsRunning() const {
  return _timeline && _timeline->IsRunning();
}

float Tween::Seconds() const {
  return _timeline ? _timeline->TotalSeconds() : 0;
}

void Tween::SetPaused(bool paused) const {
  if (_timeline) _timeline->IsPaused = paused;
}

// Both work on a copy, because what they call may assign another tween to this handle.
void Tween::Kill() const {
  if (const auto timeline = _timeline) timeline->Kill();
}

void Tween::Complete() const {
  if (const auto timeline = _timeline) timeline->Complete();
}

void Tween::KillAllOf(const Object* owner) {
  // Tweens are made only through the runner, so without one there is nothing to kill.
  TweenRunner* runner = Singletons::Find<TweenRunner>();
  if (runner && owner) runner->KillAllOf(owner);
}

Task<> Tween::Ended() const {
  return _timeline ? _timeline->Ended() : Task<>();
}

}  // namespace sprout
