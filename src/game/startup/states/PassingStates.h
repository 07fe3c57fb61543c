#pragma once

#include "game/startup/states/GameStateManager.h"

namespace sprout {

// Puts up the boot screen, and goes straight on to the asset check.
class StateGameBegin : public StateMachine<GameState> {
 protected:
  void OnEnter(const StateArgs& args) override;
  void OnExit() override {}
};

// Readies the panels and the quests for the player who has logged in, and goes straight on to the home.
class StateGamePrepare : public StateMachine<GameState> {
 protected:
  void OnEnter(const StateArgs& args) override;
  void OnExit() override {}
};

// Ends the game. The documents are saved by the quit that follows, as when the window is closed.
class StateExit : public StateMachine<GameState> {
 protected:
  void OnEnter(const StateArgs& args) override;
  void OnExit() override {}
};

}  // namespace sprout
