#pragma once

#include <optional>
#include <string>

#include "engine/flow/Task.h"
#include "game/startup/states/GameStateManager.h"
#include "platform/store/StoreLogin.h"

namespace sprout {

// Establishes who plays: through the store on its channel, and locally on every other. A game server that fails never
// holds it up.
class StateLogin : public StateMachine<GameState> {
 public:
  // Empty when there is none.
  static std::string GetLoginIdentifier(const std::optional<StoreAccount>& account);

 protected:
  void OnEnter(const StateArgs& args) override;
  void OnExit() override;

 private:
  Task<> StoreLoginAsync();
  Task<> PrepareNimboAsync();
  Task<> CheckTapTapLoginAsync();
  void ShowTapTapLoginButton();
  Task<> OnTapTapLoginButtonClick();
  Task<> HandleLoginSuccessAsync(std::optional<StoreAccount> account);
  void LocalLogin();
  void EnterCertification();
  bool IsOver() const { return _isExiting || _hasEnteredNextState; }

  bool _isExiting = false;
  bool _isHandlingLogin = false;
  bool _hasEnteredNextState = false;
};

}  // namespace sprout
