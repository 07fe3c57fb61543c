#pragma once

#include "framework/singletons/MgrBase.h"
#include "game/startup/GameManager.h"

namespace sprout {

// Knows whether play in the room is under way. Instance is empty in every state but GameRoom.
class RoomManager : public MgrBase<RoomManager> {
 public:
  enum class GameState { StartGame, Gaming, PauseGame, RevertGame, OverGame, ExitGame };

  void JoinGame();
  // Goes back to the home.
  void OnExitGame();
  void SetGameState(GameState state);
  void StartGame();
  void Lock() { HasLock = true; }
  void UnLock() { HasLock = false; }
  void Vibrator(VibratorScale scale) { GameManager::Instance()->Vibrator(scale); }

  bool HasGaming = false;
  bool HasLock = false;

 protected:
  void OnCreateMge() override {}
  bool InstanceHook() override;

 private:
  void OnUpdate() {}
};

}  // namespace sprout
