#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/flow/Routine.h"
#include "game/startup/packages/AssetBundleLoader.h"
#include "game/startup/states/GameStateManager.h"

namespace sprout {

// Prepares the asset package, from the server if the settings ask for that. Its argument is the server's address.
class StateCheckAsset : public StateMachine<GameState> {
 protected:
  void OnEnter(const StateArgs& args) override;
  void OnExit() override {}

 private:
  Routine CheckAssets();
  void OnComplete();

  // Nothing offline, or when the address is no web address.
  std::optional<std::string> remotePath;
  bool sMandatory = false;
  AssetPlayMode ePlayMode = AssetPlayMode::Offline;
  std::shared_ptr<AssetBundleLoader> _loader;
};

}  // namespace sprout
