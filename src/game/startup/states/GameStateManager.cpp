#include "game/startup/states/GameStateManager.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

void GameStateManager::OnInit() {
  NotBuilt();
}

}  // namespace sprout
