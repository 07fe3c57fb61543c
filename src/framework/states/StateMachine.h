#pragma once

#include <any>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/fields/TypeOf.h"

namespace sprout {

// What the call that enters a state hands to it.
using StateArgs = std::vector<std::any>;

template <class TState>
class StateMachineRunner;

// The behaviour of one state of a StateMachineRunner.
template <class TState>
class StateMachine : public Object {
 public:
  TState State{};

  // Empty before it is registered. Throws std::bad_cast when the runner is no T.
  template <class T = StateMachineRunner<TState>>
  Ref<T> GetStateRunner() const {
    return stateMachineRunner ? &dynamic_cast<T&>(*stateMachineRunner) : nullptr;
  }

 protected:
  // Once, when it is registered.
  virtual void OnInit() {}
  // May itself open another state.
  virtual void OnEnter(const StateArgs& args) = 0;
  virtual void OnExit() = 0;

  Ref<StateMachineRunner<TState>> stateMachineRunner;

 private:
  friend class StateMachineRunner<TState>;
};

// A state machine keyed by an enumeration. A switch happens wholly inside the call that asks for it.
template <class TState>
class StateMachineRunner : public Object {
 public:
  // How a derived runner is made, so that its OnInit runs.
  template <std::derived_from<StateMachineRunner> T>
  static std::shared_ptr<T> Create() {
    const auto runner = std::make_shared<T>();
    static_cast<StateMachineRunner&>(*runner).OnInit();
    return runner;
  }

  Signal<TState> OnStateEnter;
  Signal<TState> OnStateExit;
  // The last state and the next, before either has been told.
  Signal<TState, TState> OnStateChange;

  TState LastState() const { return _lastState; }
  TState CurrentState() const { return _currentState; }
  bool IsActivated() const { return _isActivated; }

  template <class T>
  StateMachineRunner& AppendState(TState state) {
    return AppendState(state, std::make_shared<T>());
  }

  StateMachineRunner& AppendState(TState state, std::shared_ptr<StateMachine<TState>> node) {
    if (!_actionNodes.emplace(state, node).second) {
      Log::Error("重复添加状态机节点 : {}", EnumName(state));
      return *this;
    }
    node->stateMachineRunner = this;
    node->State = state;
    node->OnInit();
    return *this;
  }

  // Starts the machine. Throws std::logic_error for a state that is not registered.
  void Active(TState state, const StateArgs& args = {}) {
    if (_isActivated) return Log::Error("状态机已激活");
    if (!_actionNodes.contains(state)) {
      throw std::logic_error("无法激活状态机，因为该状态机没有指定状态： " + EnumName(state));
    }
    _isActivated = true;
    _lastState = state;
    _currentState = state;
    OnStateEnter.Emit(state);
    if (const auto node = NodeOf(state)) node->OnEnter(args);
  }

  // Does nothing while the machine is stopped, or for the current state.
  void OpenState(TState state, const StateArgs& args = {}) {
    if (!_isActivated || state == _currentState) return;
    if (!_actionNodes.contains(state)) return Log::Error("[StateMachineRunner] 没有注册的状态： {}", EnumName(state));
    _lastState = std::exchange(_currentState, state);
    OnStateChange.Emit(_lastState, state);
    if (const auto node = NodeOf(_lastState)) node->OnExit();
    OnStateExit.Emit(_lastState);
    if (const auto node = NodeOf(_currentState)) node->OnEnter(args);
    OnStateEnter.Emit(_currentState);
  }

  // Stops the machine and forgets its states.
  void Kill() {
    if (!_isActivated) return;
    OnStateExit.Emit(_currentState);
    if (const auto node = NodeOf(_currentState)) node->OnExit();
    _actionNodes.clear();
    _isActivated = false;
  }

  // Empty while the machine is stopped. Throws std::bad_cast when the current node is no T.
  template <class T>
  Ref<T> GetCurStateMachine() const {
    return _isActivated ? &dynamic_cast<T&>(*_actionNodes.at(_currentState)) : nullptr;
  }

 protected:
  virtual void OnInit() {}

 private:
  // A share of the node, which may kill the machine while it runs.
  std::shared_ptr<StateMachine<TState>> NodeOf(TState state) const {
    const auto found = _actionNodes.find(state);
    return found == _actionNodes.end() ? nullptr : found->second;
  }

  std::map<TState, std::shared_ptr<StateMachine<TState>>> _actionNodes;
  TState _lastState{};
  TState _currentState{};
  bool _isActivated = false;
};

}  // namespace sprout
