#include "framework/loop/TaskHandler.h"

#include "engine/flow/Waits.h"
#include "framework/loop/GameUpdateMgr.h"

namespace sprout {

Task<> TaskHandler::Task() {
  if (!_taskCompletionSource) _taskCompletionSource.emplace();
  const sprout::Task<> task = _taskCompletionSource->GetTask();
  if (IsDone()) CompleteTask();
  StartListening();
  return task;
}

Callback<> TaskHandler::ListenerAction() {
  StartListening();
  std::shared_ptr<Listener> listener = _listener ? _listener->lock() : nullptr;
  if (!listener) {
    listener = std::make_shared<Listener>(Listener{shared_from_this(), _version});
    _listener = listener;
  }
  return [listener] { listener->Handler->CompleteTrigger(listener->Version); };
}

TaskHandler& TaskHandler::SetEnumerator(Routine routine) {
  if (_state != State::None || _hasEnumerator || _curCoroutine.IsRunning()) Clear();
  _enumerator.emplace(std::move(routine));
  _hasEnumerator = true;
  StartListening();
  return *this;
}

// The waiters go last, so that one which uses the handler again finds it as new.
void TaskHandler::Clear() {
  const auto pin = shared_from_this();
  const std::optional<CompletionSource<>> source = std::exchange(_taskCompletionSource, std::nullopt);
  std::exchange(_curCoroutine, {}).Stop();
  _enumerator.reset();
  _hasEnumerator = false;
  _listener.reset();
  _state = State::None;
  ++_version;
  if (source) source->Complete();
}

void TaskHandler::StartListening() {
  if (_state != State::None || _curCoroutine.IsRunning()) return;
  if (!_taskCompletionSource) _taskCompletionSource.emplace();
  GameUpdateMgr* loop = GameUpdateMgr::Instance();
  if (loop->IsDestroyed()) return;
  Routine listening = Listen();
  _curCoroutine = listening.Handle();
  loop->StartRoutine(std::move(listening));
}

// Clear stops this routine, so it never goes on under another version than its own.
Routine TaskHandler::Listen() {
  _state = State::Running;
  if (_enumerator) {
    Routine work = std::move(*_enumerator);
    _enumerator.reset();
    co_await std::move(work);
  } else {
    while (_state == State::Running) {
      co_await NextFrame();
      if (_state == State::Running && IsForsaken()) {
        _taskCompletionSource.reset();
        _listener.reset();
        _state = State::None;
        co_return;
      }
    }
  }
  co_await EndOfFrame();
  _state = State::Done;
  _curCoroutine = {};
  _hasEnumerator = false;
  CompleteTask();
}

void TaskHandler::CompleteTrigger(int version) {
  if (version != _version) return;
  if (_hasEnumerator) {
    Log::Error("TaskHandler CompleteTrigger Error ： 无法在一个TaskHandler下同时使用 IEnumerator和Action");
    Clear();
    return;
  }
  _state = State::Done;
  CompleteTask();
}

// Its listener actions are all gone, or nobody but the listening routine knows of it.
bool TaskHandler::IsForsaken() const {
  return (_listener && _listener->expired()) || weak_from_this().use_count() == 1;
}

void TaskHandler::CompleteTask() {
  // A copy, because a waiter may clear the handler.
  if (const std::optional<CompletionSource<>> source = _taskCompletionSource) source->Complete();
}

}  // namespace sprout
