#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

namespace sprout {

class Object;

// How many tasks and routines have started and not yet ended.
int LiveTaskCount();

// Frees every waiting task and routine. For shutdown.
void AbandonAllTasks();

namespace detail {

// What a Task, a Routine and a CompletionSource share with those who wait for them.
class TaskState : public std::enable_shared_from_this<TaskState> {
 public:
  TaskState() = default;
  TaskState(const TaskState&) = delete;
  TaskState& operator=(const TaskState&) = delete;
  ~TaskState();

  bool IsPending() const { return _status == Status::Pending && !_abandonAtNextWait; }
  bool IsDone() const { return _status == Status::Done; }

  void AttachFrame(std::coroutine_handle<> frame, bool running);
  // Called by this state's coroutine as it reaches a wait. Answers whether it stays suspended.
  bool WaitFor(TaskState& awaited);
  void Resume();
  void FinishFrame();

  void SetFailure(std::exception_ptr failure) { _failure = std::move(failure); }
  // Throws the task's exception, or a logic error if the task is not done.
  void RethrowFailure();
  void Finish();

  // Gives up: frees the frame without running it further, and abandons the waiters in turn. A coroutine that is on
  // the stack runs on to its next wait first.
  void Abandon();
  void AbandonWith(const Object* owner);

 private:
  enum class Status { Pending, Done, Abandoned };

  void DestroyFrame();

  std::coroutine_handle<> _frame;
  std::vector<std::shared_ptr<TaskState>> _waiters;
  std::exception_ptr _failure;
  // The list of states that have a frame.
  TaskState* _previous = nullptr;
  TaskState* _next = nullptr;
  Status _status = Status::Pending;
  bool _running = false;
  bool _abandonAtNextWait = false;
  bool _failureSeen = false;

  friend void sprout::AbandonAllTasks();
};

}  // namespace detail
}  // namespace sprout
