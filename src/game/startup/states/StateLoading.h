#pragma once

#include <memory>

#include "game/startup/loading/SceneLoader.h"
#include "game/startup/states/GameStateManager.h"

namespace sprout {

// Waits, or drives a loader, on the way to another state. Its arguments are either that state and a float of seconds,
// or a std::shared_ptr<ILoader>, that state and its arguments.
class StateLoading : public StateMachine<GameState> {
 protected:
  void OnEnter(const StateArgs& args) override;
  void OnExit() override {}

 private:
  void OnLoading(float progress);
  void OpenTarget();

  GameState _targetState = GameState::GameHome;
  StateArgs _targetParams;
  std::shared_ptr<ILoader> _loader;
  bool _isActivationDue = false;
};

}  // namespace sprout
