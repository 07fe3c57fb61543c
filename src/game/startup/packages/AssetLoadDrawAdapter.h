#pragma once

#include <string>
#include <vector>

#include "game/startup/packages/AssetBundleLoader.h"

namespace sprout {

// Shows an asset check as one smoothly filling bar for each stage, and its errors as messages whose confirm retries.
class AssetLoadDrawAdapter : public PackageOperation {
 public:
  using DrawAssetLoadState = Callback<std::string_view, float>;
  using DrawMessageBox = Callback<std::string_view, Callback<>>;

  AssetLoadDrawAdapter(DrawAssetLoadState drawAssetLoadStateHandler, DrawMessageBox drawMessageBoxHandler)
      : DrawAssetLoadStateHandler(std::move(drawAssetLoadStateHandler)),
        DrawMessageBoxHandler(std::move(drawMessageBoxHandler)) {}

  // Only the first call counts.
  void Init(AssetBundleLoader& assetBundleLoader, AssetUpdateContent& content, float minDelay);

  DrawAssetLoadState DrawAssetLoadStateHandler;
  DrawMessageBox DrawMessageBoxHandler;
  // Once, when the last bar is full.
  Callback<> OnCompleteCallBack;

 protected:
  void OnUpdate() override;

 private:
  struct ProgressNode {
    void Advance(float seconds);

    AssetUpdateState State = AssetUpdateState::None;
    std::string Text;
    // What is shown, and what it moves towards.
    float Progress = 0;
    float NativeProgress = 0;
    float MaxSpeed = 10;
  };

  ProgressNode* FindBar(AssetUpdateState state);
  void OnComplete();
  void OnUpdateStateChange(AssetUpdateState state);
  void OnDownloadProgress(int totalFiles, int downloadedFiles, int64_t totalBytes, int64_t downloadedBytes);
  void OnError(const std::string& message, AssetErrorCode code);
  void Retry(AssetErrorCode code);

  Ref<AssetBundleLoader> _assetBundleLoader;
  Ref<AssetUpdateContent> _content;
  bool _isInit = false;
  bool _isError = false;
  // The bars still to be shown, in order.
  std::vector<ProgressNode> _progressNodes;
};

}  // namespace sprout
