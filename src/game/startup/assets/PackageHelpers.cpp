/*
 * Supplies sprite atlases by name from the default package and logs package operations. Awake
 * subscribes the loader to AtlasRequested; a request then reuses the handle kept in _loaded or
 * loads a new one, and passes the atlas to the callback. The monitor functions listen to two other
 * events of Packages and share no state with the loader.
 */
#include "game/startup/assets/PackageHelpers.h"

#include "engine/assets/Packages.h"
#include "game/startup/assets/DefaultPackage.h"

namespace sprout {

void SpriteAtlasLoader::Awake() {
  Packages::Get().AtlasRequested.Add(this, &SpriteAtlasLoader::RequestAtlas);
}

void SpriteAtlasLoader::RequestAtlas(const std::string& atlasName,
                                     const Callback<std::shared_ptr<SpriteAtlas>>& callback) {
  // Only successful loads are stored, so a name that failed is tried again at its next request.
  if (!_loaded.contains(atlasName)) {
    const std::shared_ptr<Package> package = Packages::Get().Find(DefaultPackageName);
    const AssetHandle handle = package ? package->Load(atlasName, IfMissing::Ignore) : AssetHandle();
    if (handle.Status() != LoadStatus::Succeeded) {
      const std::string error = package ? handle.LastError() : "There is no default package yet.";
      Log::Warning("Failed to load sprite atlas : {} ! {}", atlasName, error);
      return;
    }
    _loaded[atlasName] = handle;
  }
  callback(_loaded[atlasName].Get<SpriteAtlas>());
}

void OperationMonitor::RegisterOperationCallback() {
  Packages& packages = Packages::Get();
  // Removing first keeps a repeated call from subscribing a callback twice, which would log each
  // operation twice.
  packages.OperationStarted.Remove(&OperationStartCallback);
  packages.OperationStarted.Add(&OperationStartCallback);
  packages.OperationFinished.Remove(&OperationFinishCallback);
  packages.OperationFinished.Add(&OperationFinishCallback);
}

void OperationMonitor::OperationStartCallback(std::string_view /*packageName*/, std::string_view operation) {
  Log::Info("Operation start : {}", operation);
}

void OperationMonitor::OperationFinishCallback(std::string_view /*packageName*/, std::string_view operation) {
  Log::Info("Operation finish : {}", operation);
}

}  // namespace sprout
