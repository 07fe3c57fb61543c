#pragma once

#include <memory>
#include <string>

#include "engine/assets/SceneLoad.h"
#include "engine/core/Callback.h"
#include "engine/fields/Fields.h"

namespace sprout {

enum class SceneName { InitScene, MainScene, GameScene };
ENUM_NAMES(SceneName, InitScene, MainScene, GameScene)

// Something that a state loads, and then lets in at a moment of its choosing.
class ILoader {
 public:
  virtual ~ILoader() = default;

  virtual void BeginLoad(Callback<float> onLoading, Callback<> onComplete) = 0;
  virtual void Active() = 0;
};

// Loads a scene of the default package, and reports in every frame: up to ReadyProgress while it loads and waits, and
// on to ActiveProgress while it enters.
class SceneLoader : public Object, public ILoader {
 public:
  static constexpr float ReadyProgress = 0.5f;
  static constexpr float ActiveProgress = 0.85f;

  static bool IsActiveScene(SceneName scene);

  SceneLoader(SceneName target, bool isAutoLoad);

  void BeginLoad(Callback<float> onLoading, Callback<> onComplete) override;
  // Is ignored until just after the first report of ReadyProgress, so call it at every report.
  void Active() override;
  // Stops for good, and unloads the scene.
  void Kill();

  bool IsAutoLoad = false;

 private:
  void OnUpdate();
  void OnActive();
  Callback<> Updater() { return {this, &SceneLoader::OnUpdate}; }

  std::string _targetScene;
  std::shared_ptr<SceneLoad> _asyncLoader;
  Callback<> _onComplete;
  Callback<float> _onLoading;
  bool _waitingActivate = false;
  bool _isActivating = false;
  bool _isCompleted = false;
  bool _isKill = false;
};

}  // namespace sprout
