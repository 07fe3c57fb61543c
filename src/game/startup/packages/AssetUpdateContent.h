#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/updates/PackageDownloader.h"
#include "engine/scene/Component.h"
#include "game/startup/assets/DefaultPackage.h"

namespace sprout {

enum class AssetUpdateState { None, Init, CheckUpdate, DownloadFiles, CacheClear, Done };
ENUM_NAMES(AssetUpdateState, None, Init, CheckUpdate, DownloadFiles, CacheClear, Done)

enum class AssetErrorCode { InitError, VersionError, DownloadError };

enum class AssetPlayMode { Offline = 1, Host = 2 };

// The settings and the state of one asset check, which its loader owns and its stages and its display share.
class AssetUpdateContent : public Object {
 public:
  AssetUpdateContent() = default;
  AssetUpdateContent(Callback<> onComplete, std::optional<std::string> remoteAddress, Ref<Component> behaviour,
                     std::string packageName = std::string(DefaultPackageName))
      : OnComplete(std::move(onComplete)),
        RemoteAssetBundleUri(std::move(remoteAddress)),
        PackageName(std::move(packageName)),
        Behaviour(std::move(behaviour)) {}

  void Error(AssetErrorCode code, const std::string& message) const { OnError(message, code); }
  void OnChangeState(AssetUpdateState state) {
    if (state != currentUpdateState) OnUpdateStateChange(state);
    currentUpdateState = state;
  }
  void OnDownloadProgressChange(const DownloadCounts& data) const {
    OnDownloadProgress(data.TotalFiles, data.DownloadedFiles, data.TotalBytes, data.DownloadedBytes);
  }

  Callback<> OnComplete;
  Callback<const std::string&, AssetErrorCode> OnError;
  Callback<PackageDownloader&> OnStartDownload;
  // Files in all and downloaded, then bytes in all and downloaded.
  Callback<int, int, int64_t, int64_t> OnDownloadProgress;
  Callback<AssetUpdateState> OnUpdateStateChange;

  std::optional<std::string> RemoteAssetBundleUri;
  std::string PackageName{DefaultPackageName};
  // At first the build number, and the package's version once that has been asked for.
  std::string ClientVersion = "NULL";
  AssetPlayMode PlayMode = AssetPlayMode::Offline;
  // The last bar is not full sooner than this many seconds after the start.
  float MinDelay = 0;
  // A failed check for a new version stops with a message, in place of playing offline.
  bool IsStrictModeUpdate = false;
  // Runs the stages' routines.
  Ref<Component> Behaviour;

  AssetUpdateState currentUpdateState = AssetUpdateState::None;
  // What the current stage's bar follows.
  std::shared_ptr<PackageOperation> currentOperation;
};

}  // namespace sprout
