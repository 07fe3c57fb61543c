#pragma once

#include <memory>
#include <optional>

#include "engine/core/Callback.h"
#include "engine/flow/Routine.h"

namespace sprout {

// Turns another component's promise to call back into a task. Made by GameUpdateMgr::CreateTask.
//
//   const auto handler = GameUpdateMgr::Instance()->CreateTask();
//   row->Arrange(handler->ListenerAction());
//   co_await handler->Task();
//
// When every listener action has been dropped uncalled, the task can no longer end and its waiters are freed.
class TaskHandler : public std::enable_shared_from_this<TaskHandler> {
 public:
  sprout::Task<> Task();
  // Completes the handler when called, unless that has been cleared since.
  Callback<> ListenerAction();
  // Instead of a listener action: the handler completes at the end of the frame in which the routine ends.
  TaskHandler& SetEnumerator(Routine routine);

  bool IsDone() const { return _state == State::Done; }
  // Resumes the waiters as if the work were done, and makes the handler as new.
  void Clear();

 private:
  enum class State { None, Running, Done };

  // Shared by the listener actions of one version.
  struct Listener {
    std::shared_ptr<TaskHandler> Handler;
    int Version = 0;
  };

  void StartListening();
  Routine Listen();
  void CompleteTrigger(int version);
  bool IsForsaken() const;
  void CompleteTask();

  std::optional<Routine> _enumerator;
  bool _hasEnumerator = false;
  State _state = State::None;
  std::optional<CompletionSource<>> _taskCompletionSource;
  RoutineHandle _curCoroutine;
  std::optional<std::weak_ptr<Listener>> _listener;
  int _version = 1;
};

}  // namespace sprout
