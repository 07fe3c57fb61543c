/*
 * Tracks whether a coroutine is pending, done or abandoned, and passes that outcome on to the
 * states that wait for it. A coroutine that reaches a wait calls WaitFor, which queues it on the
 * awaited state; Finish later resumes the queue, while Abandon abandons it in turn. States that
 * have a frame are also linked in one list, which AbandonAllTasks walks.
 */
#include "engine/flow/TaskState.h"

#include <utility>

#include "engine/core/FrameLoop.h"
#include "engine/core/Singletons.h"
#include "engine/flow/Cancellation.h"

namespace sprout {
namespace {

// Not among the singletons, because emptying those can still free frames.
detail::TaskState* newestWithFrame = nullptr;
int framesAlive = 0;

// Abandons tasks whose owners have been destroyed.
class OwnedTasks : public Object {
 public:
  OwnedTasks() { FrameLoop::Get().On(FrameStage::Cleanup).Add(this, &OwnedTasks::Sweep); }

  void Add(const Object* owner, std::weak_ptr<detail::TaskState> state) {
    _entries.push_back({UntypedRef(owner), std::move(state)});
  }

 private:
  struct Entry {
    UntypedRef Owner;
    std::weak_ptr<detail::TaskState> State;
  };

  void Sweep() {
    for (size_t index = 0; index < _entries.size(); ++index) {
      if (_entries[index].Owner) continue;
      // The entry is emptied before Abandon runs: freeing a frame runs destructors, which may call
      // Add and grow _entries. The loop goes by index for the same reason.
      if (const auto state = std::exchange(_entries[index].State, {}).lock()) state->Abandon();
    }
    std::erase_if(_entries, [](const Entry& entry) { return entry.State.expired(); });
  }

  std::vector<Entry> _entries;
};

}  // namespace

int LiveTaskCount() {
  return framesAlive;
}

void AbandonAllTasks() {
  detail::TaskState* state = newestWithFrame;
  while (state) {
    const bool onStack = state->_running;
    state->Abandon();
    // A running state was only flagged and is still linked, so the walk steps past it. Otherwise
    // Abandon may have freed waiters too, _next among them, so the walk starts again from the
    // newest.
    state = onStack ? state->_next : newestWithFrame;
  }
}

namespace detail {

TaskState::~TaskState() {
  if (!_failure || _failureSeen) return;
  try {
    std::rethrow_exception(_failure);
  } catch (const Cancelled&) {
    // Whoever cancelled it knows.
  } catch (...) {
    Log::Exception("a task that nobody awaited", _failure);
  }
}

void TaskState::AttachFrame(std::coroutine_handle<> frame, bool running) {
  _frame = frame;
  _running = running;
  _next = std::exchange(newestWithFrame, this);
  if (_next) _next->_previous = this;
  ++framesAlive;
}

void TaskState::DestroyFrame() {
  if (!_frame) return;
  (_previous ? _previous->_next : newestWithFrame) = _next;
  if (_next) _next->_previous = _previous;
  --framesAlive;
  _running = false;
  // Comes last, as the destructors it runs may start or abandon other tasks and must find this
  // state unlinked and without a frame.
  std::exchange(_frame, nullptr).destroy();
}

bool TaskState::WaitFor(TaskState& awaited) {
  if (awaited.IsDone() && !_abandonAtNextWait) return false;
  // Cleared before Abandon, which would otherwise just raise the flag again and leave the frame in
  // place.
  _running = false;
  if (_abandonAtNextWait || awaited._status == Status::Abandoned) {
    Abandon();
  } else {
    awaited._waiters.push_back(shared_from_this());
  }
  return true;
}

void TaskState::Resume() {
  if (!_frame) return;
  _running = true;
  _frame.resume();
}

void TaskState::FinishFrame() {
  // Freeing the frame may drop the last other reference to this state, and Finish still needs it.
  const auto self = shared_from_this();
  _status = Status::Done;
  DestroyFrame();
  Finish();
}

void TaskState::RethrowFailure() {
  if (!IsDone()) throw std::logic_error("asked for the result of a task that is not done");
  _failureSeen = true;
  if (_failure) std::rethrow_exception(_failure);
}

void TaskState::Finish() {
  const auto self = shared_from_this();
  _status = Status::Done;
  for (const auto& waiter : std::exchange(_waiters, {})) {
    waiter->Resume();
  }
}

void TaskState::Abandon() {
  if (_status != Status::Pending) return;
  if (_running) {
    _abandonAtNextWait = true;
    return;
  }
  const auto self = shared_from_this();
  _status = Status::Abandoned;
  DestroyFrame();
  for (const auto& waiter : std::exchange(_waiters, {})) {
    waiter->Abandon();
  }
}

void TaskState::AbandonWith(const Object* owner) {
  Singletons::Get<OwnedTasks>().Add(owner, weak_from_this());
}

}  // namespace detail
}  // namespace sprout
