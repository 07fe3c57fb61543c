#pragma once

#include <string>

#include "game/startup/states/GameStateManager.h"

namespace sprout {

// Has the store check a player who logged in through it, and then goes on, back to the login, or out of the game.
class StateCertification : public StateMachine<GameState> {
 protected:
  void OnEnter(const StateArgs& args) override;
  void OnExit() override { _isExiting = true; }

 private:
  void StartTapTapCertification();
  void OnCertificationCallback(int code, const std::string& errorMsg);
  void EnterGame();
  void ReturnToLogin();
  void ExitGame();
  bool IsOver() const { return _isExiting || _hasEnteredNextState; }
  // True once in each visit.
  bool TryMoveOn();

  bool _isExiting = false;
  bool _hasStartedCompliance = false;
  bool _hasEnteredNextState = false;
};

}  // namespace sprout
