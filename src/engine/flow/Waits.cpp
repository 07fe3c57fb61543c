/*
 * Turns frame, time and condition waits into entries that are polled once a frame. WaitList pairs
 * each entry with a CompletionSource, hands its task to the caller, and completes or fails the
 * source once TryEnd finds the wait over. Delays become a condition on the clock, frame counts a
 * first frame number, and waits of no length go to NoWait. WhenAll and WhenCalled do without the
 * list and build on tasks and sources directly.
 */
#include "engine/flow/Waits.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Singletons.h"

namespace sprout {
namespace {

// A delay of 0.5 s at 60 frames a second is 30 frames, whichever way the sum of their lengths is rounded.
constexpr double TimeTolerance = 1e-5;

// Waits that are looked at once a frame, in one stage of it.
template <FrameStage Stage>
class WaitList : public Object {
 public:
  WaitList() { FrameLoop::Get().On(Stage).Add(this, &WaitList::Run); }

  static Task<> Add(int64_t firstFrame, std::function<bool()> isOver, CancellationToken token) {
    const CompletionSource<> source;
    if (token.IsCancelled()) {
      source.Fail(std::make_exception_ptr(Cancelled()));
    } else {
      Singletons::Get<WaitList>()._waits.push_back({source, firstFrame, std::move(isOver), std::move(token)});
    }
    return source.GetTask();
  }

 private:
  struct Wait {
    CompletionSource<> Source;
    int64_t FirstFrame = 0;
    std::function<bool()> IsOver;
    CancellationToken Token;
  };

  void Run() {
    // Waits that begin meanwhile gather in _waits, and go behind the older ones.
    _running.swap(_waits);
    std::erase_if(_running, [](const Wait& wait) { return TryEnd(wait); });
    // With A and B waiting, if A ends and C is added meanwhile, this leaves B, C in _waits.
    _waits.insert(_waits.begin(), std::make_move_iterator(_running.begin()), std::make_move_iterator(_running.end()));
    _running.clear();
  }

  static bool TryEnd(const Wait& wait) {
    // The condition of a stopped routine may refer to its freed frame, and must not be asked.
    if (!wait.Source.IsWanted()) return true;
    std::exception_ptr failure;
    try {
      wait.Token.ThrowIfCancelled();
      if (FrameLoop::Get().Frame() < wait.FirstFrame || (wait.IsOver && !wait.IsOver())) return false;
      // Asked again because the condition itself may have cancelled the token.
      wait.Token.ThrowIfCancelled();
    } catch (...) {
      failure = std::current_exception();
    }
    failure ? wait.Source.Fail(failure) : wait.Source.Complete();
    return true;
  }

  std::vector<Wait> _waits;
  std::vector<Wait> _running;
};

Task<> WaitFromNextFrame(std::function<bool()> isOver, CancellationToken token) {
  // The added frame keeps a wait begun before this frame's Routines stage from ending in that same
  // stage.
  return WaitList<FrameStage::Routines>::Add(FrameLoop::Get().Frame() + 1, std::move(isOver), std::move(token));
}

Task<> NoWait(CancellationToken token) {
  // Thrown inside a coroutine, so it goes to the promise and not straight to the caller.
  token.ThrowIfCancelled();
  co_return;
}

}  // namespace

Task<> NextFrame(CancellationToken token) {
  return WaitFrames(1, std::move(token));
}

Task<> WaitFrames(int frames, CancellationToken token) {
  if (frames <= 0) return NoWait(std::move(token));
  return WaitList<FrameStage::Routines>::Add(FrameLoop::Get().Frame() + frames, {}, std::move(token));
}

Task<> Delay(float seconds, CancellationToken token) {
  // Written as a negation so that NaN also counts as no wait.
  if (!(seconds > 0)) return NoWait(std::move(token));
  // Begun at 10 s, a delay of 0.5 s ends at 10.49999, so frame lengths that add up to 10.499999
  // still end it on the 30th frame.
  const double end = FrameLoop::Get().Scaled() + seconds - TimeTolerance;
  return WaitFromNextFrame([end] { return FrameLoop::Get().Scaled() >= end; }, std::move(token));
}

Task<> DelayUnscaled(float seconds, CancellationToken token) {
  if (!(seconds > 0)) return NoWait(std::move(token));
  const double end = FrameLoop::Get().Unscaled() + seconds - TimeTolerance;
  return WaitFromNextFrame([end] { return FrameLoop::Get().Unscaled() >= end; }, std::move(token));
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
  // The token comes first, so that a cancelled wait does not ask the condition.
  if (token.IsCancelled() || condition()) return NoWait(std::move(token));
  return WaitFromNextFrame(std::move(condition), std::move(token));
}

Task<> EndOfFrame(CancellationToken token) {
  // Frame 0 is no lower bound, so the wait can end in the frame that began it if the stage has yet
  // to run.
  return WaitList<FrameStage::EndOfFrame>::Add(0, {}, std::move(token));
}

Task<> WhenAll(std::vector<Task<>> tasks) {
  std::exception_ptr firstFailure;
  for (const Task<>& task : tasks) {
    try {
      co_await task;
    } catch (const Cancelled&) {
      if (!firstFailure) firstFailure = std::current_exception();
    } catch (...) {
      // Just one failure can be thrown, so later ones are logged, except cancellations. If the
      // tasks end in failure A, a cancellation and failure C, A is thrown and C logged.
      if (firstFailure) Log::Exception("a second task of WhenAll", std::current_exception());
      if (!firstFailure) firstFailure = std::current_exception();
    }
  }
  if (firstFailure) std::rethrow_exception(firstFailure);
}

Task<> WhenCalled(const std::function<void(Callback<>)>& start) {
  const CompletionSource<> source;
  // The callback holds its own copy of the source, since the local one goes when this function
  // returns.
  start([source] { source.Complete(); });
  return source.GetTask();
}

}  // namespace sprout
