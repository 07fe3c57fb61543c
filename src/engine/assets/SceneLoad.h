#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Package.h"
#include "engine/core/Object.h"

namespace sprout {

// Whether a loaded scene enters as soon as it can, or waits for AllowActivation.
enum class Activation { Automatic, Held };

// Loads a layout over a few frames and then makes its children the scene, in place of the one before.
class SceneLoad : public Object {
 public:
  static constexpr float ReadyProgress = 0.9f;

  static std::shared_ptr<SceneLoad> Begin(Package& package, std::string_view location, Activation activation);

  // 0 while loading or after a failure, ReadyProgress while held, and 1 once the scene has entered.
  float Progress() const { return _progress; }
  LoadStatus Status() const;
  std::string LastError() const { return _layout.LastError(); }
  // Ends when the scene has entered, or the load has failed or was unloaded.
  Task<> Completion() const { return _completion; }

  // The scene enters on a later frame.
  void AllowActivation() { _isHeld = false; }
  // Gives up the load, or empties the scene if it is still this one.
  void Unload();

 private:
  Task<> Run();

  AssetHandle _layout;
  std::string _sceneName;
  Task<> _completion;
  float _progress = 0;
  bool _isHeld = false;
  bool _isUnloaded = false;
};

}  // namespace sprout
