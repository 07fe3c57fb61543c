/*
 * Plays one tween or a whole sequence by mapping a time to a state. Advance adds a frame's time
 * and MoveTo turns the sum into a pass and a time within it; Show then applies the eased progress
 * and moves the parts, which go through the same MoveTo. A free-standing timeline kills itself on
 * reaching its end, while a part lives on so that its sequence can rewind and replay it.
 */
#include "engine/motion/Timeline.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/core/Math.h"

namespace sprout::detail {

// Zero passes count as one. A delay of 0.5 with three passes of 2 seconds gives 6.5.
float Timeline::TotalSeconds() const {
  if (Passes == Tween::Forever && PassSeconds > 0) return std::numeric_limits<float>::infinity();
  return Delay + PassSeconds * float(std::max(Passes, 1));
}

void Timeline::AddPart(float start, std::shared_ptr<Timeline> part) {
  part->_isPart = true;
  // Must come before the length is taken, or an endless part would make the sequence endless too.
  if (part->Passes == Tween::Forever) part->Passes = 1;
  PassSeconds = std::max(PassSeconds, start + part->TotalSeconds());
  // Parts with equal starts keep the order in which they were added.
  const auto place = std::ranges::upper_bound(_parts, start, {}, &Part::Start);
  _parts.insert(place, {start, std::move(part)});
}

void Timeline::Advance(float seconds) {
  if (IsOrphaned()) Kill();
  if (!IsPaused) MoveTo(_time + seconds);
}

void Timeline::Complete() {
  // Gives an endless loop a finite total to jump to.
  if (Passes == Tween::Forever) Passes = _pass + 1;
  MoveTo(TotalSeconds());
  // MoveTo leaves a part alive at its end, so it is killed here.
  Kill();
}

void Timeline::Kill() {
  // Later calls, including those from code that Kill itself sets off, do nothing.
  if (std::exchange(_hasEnded, true)) return;
  Apply = nullptr;
  Completed = nullptr;
  for (size_t index = 0; index < _parts.size(); ++index) {
    _parts[index].Content->Kill();
  }
  if (_waiters) _waiters->Complete();
}

void Timeline::KillWhere(const Object* owner) {
  if (Owner.GetObject() == owner) Kill();
  // A sequence of another owner loses only its matching parts and plays on.
  for (size_t index = 0; index < _parts.size(); ++index) {
    _parts[index].Content->KillWhere(owner);
  }
}

Task<> Timeline::Ended() {
  if (_hasEnded) return {};
  if (!_waiters) _waiters.emplace();
  return _waiters->GetTask();
}

void Timeline::MoveTo(double time) {
  if (!IsRunning()) return;
  _time = time;
  // Once begun, a time within the delay still shows the start, which a sequence running backwards
  // relies on.
  if (time < Delay && !_hasBegun) return;
  _hasBegun = true;

  const bool atEnd = time >= TotalSeconds();
  const double played = std::max(0.0, time - Delay);
  const int lastPass = Passes == Tween::Forever && !atEnd ? std::numeric_limits<int>::max() : std::max(Passes, 1) - 1;
  // With passes of 2 seconds and no delay, time 2.5 is pass 1 at 0.5; under Yoyo that pass runs
  // backwards and shows 1.5.
  const int pass = atEnd || PassSeconds <= 0 ? lastPass : int(std::min<double>(played / PassSeconds, lastPass));
  EnterPass(pass);
  const float inPass = atEnd ? PassSeconds : Clamp(float(played - double(pass) * PassSeconds), 0, PassSeconds);
  Show(RunsBackwards(pass) ? PassSeconds - inPass : inPass, RunsBackwards(pass));

  const bool wasAtEnd = std::exchange(_isAtEnd, atEnd);
  if (!atEnd || wasAtEnd || !IsRunning()) return;
  // A part stays alive, since its sequence may come round again.
  if (_isPart) return Guarded("a tween's completion", Completed);
  // Both are taken out first because Kill clears the callback and would wake the waiters before it
  // had run.
  const Callback<> completed = Completed;
  const std::optional<CompletionSource<>> waiters = std::exchange(_waiters, std::nullopt);
  Kill();
  Guarded("a tween's completion", completed);
  if (waiters) waiters->Complete();
}

// A sequence plays out each pass that it leaves, so that a long frame skips none of its callbacks.
void Timeline::EnterPass(int pass) {
  while (_pass < pass && !_parts.empty() && IsRunning()) {
    const bool backwards = RunsBackwards(_pass++);
    if (!backwards) Show(PassSeconds, false);
    // After a forward Yoyo pass the parts stay at their ends, ready to be walked back.
    if (backwards || Style == LoopStyle::Restart) {
      for (const Part& part : _parts | std::views::reverse) {
        part.Content->Rewind();
      }
      _shownTime = 0;
    }
  }
  _pass = pass;
}

void Timeline::Show(float timeInPass, bool backwards) {
  const bool isInstant = PassSeconds <= 0;
  const float fraction = isInstant ? (backwards ? 0.0f : 1.0f) : timeInPass / PassSeconds;
  // Not every ease ends exactly on 0 and 1, but a tween does.
  const float progress = fraction <= 0 || fraction >= 1 ? fraction : Eased(Easing, fraction, Overshoot);
  Guarded("a tween", [&] { Apply(progress); });

  // Equal times count as forwards, so a part that starts at 0 begins on the very first step.
  if (timeInPass < std::exchange(_shownTime, timeInPass)) {
    MovePartsBackwards(timeInPass);
  } else {
    MovePartsForwards(timeInPass);
  }
}

void Timeline::MovePartsForwards(float time) {
  // Walks by index, since a callback may add a part and invalidate iterators.
  for (size_t index = 0; index < _parts.size() && _parts[index].Start <= time; ++index) {
    const float start = _parts[index].Start;
    Timeline& part = *_parts[index].Content;
    const float total = part.TotalSeconds();
    // Passing the total itself matters: time - start could round to just below it, and the part
    // would not complete.
    if (!part._isAtEnd) part.MoveTo(time >= start + total ? total : time - start);
  }
}

void Timeline::MovePartsBackwards(float time) {
  // Later parts are undone first, so where two drive one property the earlier one has the last
  // word.
  for (const Part& part : _parts | std::views::reverse) {
    if (time < part.Start) {
      part.Content->Rewind();
    } else if (time < part.Start + part.Content->TotalSeconds()) {
      part.Content->MoveTo(time - part.Start);
    }
  }
}

void Timeline::Rewind() {
  // A part that never began has nothing to undo, and applying 0 would disturb its target.
  if (!std::exchange(_hasBegun, false) || !IsRunning()) return;
  for (const Part& part : _parts | std::views::reverse) {
    part.Content->Rewind();
  }
  Guarded("a tween", [&] { Apply(0); });
  _shownTime = 0;
  _pass = 0;
  _isAtEnd = false;
}

}  // namespace sprout::detail
