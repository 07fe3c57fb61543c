/*
 * Loads a scene with its activation held back, then lets it in, and reports both parts as one
 * progress. BeginLoad adds OnUpdate to the frame loop. OnUpdate reports the load until Active has
 * released the scene, then reports the entry, and at full progress removes itself and runs the
 * completion callback.
 */
#include "game/startup/loading/SceneLoader.h"

#include <fmt/core.h>

#include "engine/assets/Layout.h"
#include "engine/assets/Packages.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneTree.h"
#include "framework/loop/GameUpdateMgr.h"

namespace sprout {

bool SceneLoader::IsActiveScene(SceneName scene) {
  return SceneTree::Get().SceneName() == EnumName(scene);
}

SceneLoader::SceneLoader(SceneName target, bool isAutoLoad)
    : IsAutoLoad(isAutoLoad),
      _targetScene(fmt::format("{}Scenes/{}{}", AssetRoot, EnumName(target), Layout::Extension)) {
  Log::Info("准备进入Scene： {}", _targetScene);
}

void SceneLoader::BeginLoad(Callback<float> onLoading, Callback<> onComplete) {
  _onLoading = std::move(onLoading);
  _onComplete = std::move(onComplete);
  _waitingActivate = false;
  _isActivating = false;
  _isCompleted = false;
  _asyncLoader = SceneLoad::Begin(Packages::Get().Current(), _targetScene, Activation::Held);
  GameUpdateMgr::Instance()->AddUpdater(Updater());
}

void SceneLoader::OnUpdate() {
  const float progress = _asyncLoader->Progress();
  if (!_isActivating) {
    // Halfway to the point where the scene is ready, this reports 0.5 * 0.5 = 0.25.
    _onLoading(ReadyProgress * InverseLerp(0, SceneLoad::ReadyProgress, progress));
    if (progress < SceneLoad::ReadyProgress) return;
    _waitingActivate = true;
    if (IsAutoLoad) Active();
    return;
  }
  // Halfway through the entry this reports 0.5 + 0.35 * 0.5 = 0.675.
  _onLoading(Lerp(ReadyProgress, ActiveProgress, InverseLerp(SceneLoad::ReadyProgress, 1, progress)));
  if (progress < 1) return;
  GameUpdateMgr::Instance()->RemoveUpdater(Updater());
  OnActive();
}

void SceneLoader::Active() {
  if (!_waitingActivate || _isActivating) return;
  Log::Info("ActiveScene");
  _isActivating = true;
  _asyncLoader->AllowActivation();
}

void SceneLoader::OnActive() {
  // The flag is set and the callback taken out before it runs, so it runs once for each BeginLoad.
  if (!std::exchange(_isCompleted, true)) std::exchange(_onComplete, {})();
}

void SceneLoader::Kill() {
  if (std::exchange(_isKill, true)) return;
  GameUpdateMgr::Instance()->RemoveUpdater(Updater());
  if (_asyncLoader) _asyncLoader->Unload();
}

}  // namespace sprout
