/*
 * Binds each GameState value to the class that runs it. The order of the lines is not the order of
 * play, which the states decide by their own OpenState calls: GameBegin opens GameAssetCheck,
 * although GameInit stands second here. A new value needs its own line before a state can open it.
 */
#include "game/startup/states/GameStateManager.h"

#include "game/startup/states/PassingStates.h"
#include "game/startup/states/StateCheckAsset.h"
#include "game/startup/states/StateHome.h"
#include "game/startup/states/StateInit.h"
#include "game/startup/states/StateLoading.h"
#include "game/startup/states/login/StateCertification.h"
#include "game/startup/states/login/StateLogin.h"
#include "game/startup/states/room/StateRoom.h"

namespace sprout {

void GameStateManager::OnInit() {
  Instance()
      ->AppendState<StateGameBegin>(GameState::GameBegin)
      .AppendState<StateInit>(GameState::GameInit)
      .AppendState<StateCheckAsset>(GameState::GameAssetCheck)
      .AppendState<StateLoading>(GameState::GameLoading)
      .AppendState<StateGamePrepare>(GameState::GamePrepare)
      .AppendState<StateHome>(GameState::GameHome)
      .AppendState<StateRoom>(GameState::GameRoom)
      .AppendState<StateLogin>(GameState::GameLogin)
      .AppendState<StateCertification>(GameState::Certification)
      .AppendState<StateExit>(GameState::GameExit);
}

}  // namespace sprout
