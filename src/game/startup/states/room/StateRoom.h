#pragma once

#include <memory>
#include <string_view>

#include "game/startup/loading/SceneLoader.h"
#include "game/startup/states/GameStateManager.h"

namespace sprout {

// Plays in the game scene, with its assets and pooled objects loaded, under the RoomManager.
class StateRoom : public StateMachine<GameState> {
 public:
  static constexpr std::string_view RoomGroup = "ROOM_OBJECT_GROUP";

 protected:
  void OnEnter(const StateArgs& args) override;
  void OnExit() override;

 private:
  void OnLoading(float progress);
  static void OnActived();

  std::shared_ptr<SceneLoader> _loader;
};

}  // namespace sprout
