/*
 * Switches a pooled object off and on, while GamePoolManager keeps the lists.
 */
#include "framework/pools/GamePoolAbstract.h"

#include "framework/pools/GamePoolManager.h"

namespace sprout {

void GamePoolAbstract::Pool_Disable() {
  // Set first, so a Destroy called during the move stops early.
  _isDisable = true;
  GetNode().SetParent(GamePoolManager::Instance()->GetNode(), Keep::WorldPose);
  GetNode().SetActive(false);
}

void GamePoolAbstract::Pool_Enable() {
  _isDisable = false;
  GetNode().SetActive(true);
}

void GamePoolAbstract::DestroyPoolObject() {
  GamePoolManager::Instance()->Destroy(this);
}

}  // namespace sprout
