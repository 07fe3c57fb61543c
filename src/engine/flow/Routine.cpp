/*
 * Starts, awaits and stops a coroutine through the state it shares with its handles.
 */
#include "engine/flow/Routine.h"

namespace sprout {

bool RoutineHandle::IsRunning() const {
  const auto state = _state.lock();
  return state && state->IsPending();
}

void RoutineHandle::Stop() const {
  if (const auto state = _state.lock()) state->Abandon();
}

Routine::~Routine() {
  if (_state) _state->Abandon();
}

void Routine::Start() && {
  // Emptying _state first keeps the destructor from abandoning the started coroutine.
  std::exchange(_state, nullptr)->Resume();
}

detail::TaskAwaiter<void> Routine::operator co_await() && {
  _state->Resume();
  return {_state};
}

}  // namespace sprout
