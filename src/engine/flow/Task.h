#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/Object.h"
#include "engine/flow/TaskState.h"

namespace sprout {

template <class T = void>
class Task;

namespace detail {

template <class T>
struct ValueState final : TaskState {
  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> Value;
};

// Suspends a coroutine until another task has ended.
template <class T>
struct TaskAwaiter {
  bool await_ready() const noexcept { return false; }

  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> waiter) const {
    return waiter.promise().State->WaitFor(*Awaited);
  }

  T await_resume() const {
    Awaited->RethrowFailure();
    if constexpr (!std::is_void_v<T>) return *Awaited->Value;
  }

  std::shared_ptr<ValueState<T>> Awaited;
};

// Frees the frame first and wakes the waiters afterwards, so that they see its locals gone.
struct FinalAwaiter {
  bool await_ready() const noexcept { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> finished) const noexcept {
    finished.promise().State->FinishFrame();
  }
  void await_resume() const noexcept {}
};

template <class T>
struct PromiseBase {
  PromiseBase() = default;

  // Chosen for member coroutines, whose first parameter is their object.
  template <class Self, class... Rest>
    requires requires(Self& self) { self.shared_from_this(); }
  explicit PromiseBase(Self& self, Rest&...) : Pin(self.shared_from_this()) {}

  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() { State->SetFailure(std::current_exception()); }

  std::shared_ptr<ValueState<T>> State = std::make_shared<ValueState<T>>();
  std::shared_ptr<const void> Pin;
};

template <class T>
struct ReturningPromise : PromiseBase<T> {
  using PromiseBase<T>::PromiseBase;
  void return_value(T value) { this->State->Value.emplace(std::move(value)); }
};

template <>
struct ReturningPromise<void> : PromiseBase<void> {
  using PromiseBase<void>::PromiseBase;
  void return_void() {}
};

}  // namespace detail

// Work that ends later, and the return type of a coroutine that does such work.
//
// The coroutine starts at once and runs to its first real wait. It goes on whether or not anyone keeps the Task; if it
// then fails, that is logged. A member coroutine keeps its object's memory alive, so it can always wake, see that it is
// stale and leave. When what it waits for can no longer happen, its frame is freed, and so are those that wait for it.
// Parameters go by value, and a capturing lambda is never a coroutine.
template <class T>
class Task {
 public:
  struct promise_type : detail::ReturningPromise<T> {
    using detail::ReturningPromise<T>::ReturningPromise;
    Task get_return_object() {
      this->State->AttachFrame(std::coroutine_handle<promise_type>::from_promise(*this), /*running=*/true);
      return Task(this->State);
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
  };

  // A Task<> that has already ended.
  Task()
    requires std::is_void_v<T>
      : _state(std::make_shared<detail::ValueState<T>>()) {
    _state->Finish();
  }
  explicit Task(std::shared_ptr<detail::ValueState<T>> state) : _state(std::move(state)) {}

  // Ended with a result or an exception.
  bool IsDone() const { return _state->IsDone(); }
  // May still end: neither done nor abandoned.
  bool IsPending() const { return _state->IsPending(); }
  // The result of a task that is done; throws what the task threw.
  T Result() const { return detail::TaskAwaiter<T>{_state}.await_resume(); }

  // Any number of coroutines may await one task. Each gets a copy of the result.
  detail::TaskAwaiter<T> operator co_await() const { return {_state}; }

 private:
  std::shared_ptr<detail::ValueState<T>> _state;
};

// The deciding end of a Task; copies share it. When the last copy goes undecided, the task is abandoned.
//
// A flow that waits for a source held by its own frame or its own object keeps that source alive itself. So give a
// member source its owner, and use WhenCalled instead of a local one.
template <class T = void>
class CompletionSource {
 public:
  CompletionSource() : _decider(std::make_shared<Decider>()) {}
  // Also abandoned at the end of the frame in which `owner` is destroyed.
  explicit CompletionSource(const Object* owner) : CompletionSource() { _decider->State->AbandonWith(owner); }

  Task<T> GetTask() const { return Task<T>(_decider->State); }
  bool IsPending() const { return _decider->State->IsPending(); }
  // Whether anyone still holds or awaits its task.
  bool IsWanted() const { return _decider->State.use_count() > 1; }

  // The waiters run inside this call. Answers false, and does nothing, when the task is no longer pending.
  template <class... Value>
  bool Complete(Value&&... value) const {
    if (!IsPending()) return false;
    _decider->State->Value.emplace(std::forward<Value>(value)...);
    _decider->State->Finish();
    return true;
  }

  bool Fail(std::exception_ptr exception) const {
    if (!IsPending()) return false;
    _decider->State->SetFailure(std::move(exception));
    _decider->State->Finish();
    return true;
  }

 private:
  struct Decider {
    ~Decider() { State->Abandon(); }
    std::shared_ptr<detail::ValueState<T>> State = std::make_shared<detail::ValueState<T>>();
  };

  std::shared_ptr<Decider> _decider;
};

}  // namespace sprout
