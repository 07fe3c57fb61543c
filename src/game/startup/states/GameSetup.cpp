/*
 * Opens GameBegin when the component wakes; later states follow from there.
 */
#include "game/startup/states/GameSetup.h"

#include "game/startup/states/GameStateManager.h"

namespace sprout {

void GameSetup::Awake() {
  GameStateManager::Instance()->Active(GameState::GameBegin);
}

}  // namespace sprout
