#pragma once

#include <memory>

#include "game/startup/loading/LoadingProgressDriver.h"
#include "game/startup/loading/SceneLoader.h"
#include "game/startup/states/GameStateManager.h"

namespace sprout {

// Loads the scene with the canvases, and makes the managers in the order in which they need one another.
class StateInit : public StateMachine<GameState> {
 public:
  static constexpr LoadingProgressDriver::Config InitSceneLoadingConfig{.MinSpeed = 0.85f, .MaxSpeed = 2.2f};

 protected:
  void OnEnter(const StateArgs& args) override;
  void OnExit() override;

 private:
  void LoadInitScene();
  void InitManagers();
  void ThirdPartyMgrInit();
  Callback<> AsStartupSteps(void (StateInit::*steps)());

  std::shared_ptr<SceneLoader> _sceneLoader;
  std::shared_ptr<LoadingProgressDriver> _loadingProgressDriver;
};

}  // namespace sprout
