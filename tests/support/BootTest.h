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
  // Launches a save that has seen the opening cutscene, the introductions and the lesson on cards, as a player past
  // the first run has, and runs it to the home.
  void LaunchPastTheOpening(glm::ivec2 size);
  // From the home at the shop's level, by its button on the top bar, past the day's sign-in that the home may offer
  // first.
  void OpenTheShopFromTheHome();
  // Gives the text of the boot screen's message box.
  std::string RunToMessage();
};

}  // namespace sprout
