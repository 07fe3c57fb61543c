#pragma once

#include "engine/fields/Fields.h"
#include "framework/singletons/SingletonBase.h"
#include "framework/states/StateMachine.h"

namespace sprout {

enum class GameState {
  GameBegin,
  GameInit,
  GameLogin,
  GameLoading,
  GameHome,
  GameRoom,
  GameExit,
  GameAssetCheck,
  Certification,
  GamePrepare
};
ENUM_NAMES(GameState, GameBegin, GameInit, GameLogin, GameLoading, GameHome, GameRoom, GameExit, GameAssetCheck,
           Certification, GamePrepare)

// Gives the game's top-level state machine. Each state opens the next when its work is done:
//
//   GameBegin, GameAssetCheck, GameInit, GameLogin, Certification, GamePrepare, GameHome
class GameStateManager : public SingletonBase<StateMachineRunner<GameState>, GameStateManager> {
 protected:
  void OnInit() override;
};

}  // namespace sprout
