/*
 * Ties the room's play to GameRoom: joining adds an updater, leaving removes it and opens
 * GameHome, and SetGameState turns a play state into the flags.
 */
#include "game/startup/states/room/RoomManager.h"

#include "framework/loop/GameUpdateMgr.h"
#include "game/startup/states/GameStateManager.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {

bool RoomManager::InstanceHook() {
  // The sprout:: is needed, as the class has a GameState of its own.
  return GameStateManager::Instance()->CurrentState() == sprout::GameState::GameRoom;
}

void RoomManager::JoinGame() {
  GameUpdateMgr::Instance()->AddUpdater({this, &RoomManager::OnUpdate});
}

void RoomManager::OnExitGame() {
  GameUpdateMgr::Instance()->RemoveUpdater({this, &RoomManager::OnUpdate});
  GameStateManager::Instance()->OpenState(sprout::GameState::GameHome);
}

void RoomManager::SetGameState(GameState state) {
  if (state == GameState::StartGame) return StartGame();
  // Every state but Gaming clears the flag here, PauseGame and OverGame included; StartGame has
  // returned above.
  HasGaming = state == GameState::Gaming;
  if (state == GameState::ExitGame) Lock();
}

void RoomManager::StartGame() {
  EventManager::Instance()->SendEvent(GameEventCode::ResetGameView);
  HasGaming = true;
}

}  // namespace sprout
