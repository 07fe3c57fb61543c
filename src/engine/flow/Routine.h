#pragma once

#include <coroutine>
#include <memory>
#include <utility>

#include "engine/flow/Task.h"

namespace sprout {

// Stops a routine that was started. May be empty.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::TaskState> state) : _state(std::move(state)) {}

  bool IsRunning() const;
  // A routine that stops itself runs on to its next wait.
  void Stop() const;

 private:
  std::weak_ptr<detail::TaskState> _state;
};

// A coroutine that belongs to a component and is stopped, at whatever wait it stands, when the component's node is
// deactivated. It does nothing until it is given to Component::StartRoutine or awaited by another routine, with which
// it then stops. It may await anything that a Task may.
class [[nodiscard]] Routine {
 public:
  struct promise_type : detail::ReturningPromise<void> {
    using detail::ReturningPromise<void>::ReturningPromise;
    Routine get_return_object() {
      State->AttachFrame(std::coroutine_handle<promise_type>::from_promise(*this), /*running=*/false);
      return Routine(State);
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
  };

  Routine(Routine&&) noexcept = default;
  Routine& operator=(Routine&&) = delete;
  ~Routine();

  RoutineHandle Handle() const { return RoutineHandle(_state); }
  // Runs it to its first wait. From then on only a handle stops it.
  void Start() &&;

  // The Routine lives in the awaiting frame, so that freeing that frame stops it too.
  detail::TaskAwaiter<void> operator co_await() &&;

 private:
  explicit Routine(std::shared_ptr<detail::ValueState<void>> state) : _state(std::move(state)) {}

  std::shared_ptr<detail::ValueState<void>> _state;
};

}  // namespace sprout
