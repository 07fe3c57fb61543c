#pragma once

#include <functional>
#include <string>

#include "game/startup/states/GameStateManager.h"
#include "support/PlayTest.h"

namespace sprout {

// Plays the game proper from its launch.
class BootTest : public PlayTest {
 protected:
  static GameState State() { return GameStateManager::Instance()->CurrentState(); }

  // Each fails the test when that has not happened after a generous time.
  void RunUntil(const std::function<bool()>& condition);
  // Until the boot screen has gone and the home has opened all its panels.
  void RunToHome();
  // Gives the text of the boot screen's message box.
  std::string RunToMessage();
};

}  // namespace sprout
