/*
 * Turns the events of the asset check into a queue of bars and draws the front one in each update.
 * A new stage sends the earlier bars to full and adds its own, whose target then follows the
 * current operation or the downloaded bytes. A bar leaves the queue only when it is drawn full, so
 * even a quick stage is seen, and the full Done bar ends the check. An error empties the queue and
 * stops the drawing until the retry.
 */
#include "game/startup/packages/AssetLoadDrawAdapter.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/updates/PackageSystem.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"

namespace sprout {
namespace {

// A bar whose work is done is filled from this close.
constexpr float SnapDistance = 0.05f;
constexpr float MegabytesPerByte = 1.0f / (1 << 20);

std::string TextOf(AssetUpdateState state) {
  switch (state) {
    case AssetUpdateState::None:
      return "初始化...";
    case AssetUpdateState::Init:
      return "资源检查中...";
    case AssetUpdateState::CheckUpdate:
      return "";
    case AssetUpdateState::DownloadFiles:
      return "检查网络资源...";
    case AssetUpdateState::CacheClear:
      return "资源优化中...";
    case AssetUpdateState::Done:
      return "载入游戏中...";
  }
  return "";
}

// Each error leads back to the stage that raises it.
AssetUpdateState StageToRetry(AssetErrorCode code) {
  switch (code) {
    case AssetErrorCode::InitError:
      return AssetUpdateState::Init;
    case AssetErrorCode::VersionError:
      return AssetUpdateState::CheckUpdate;
    case AssetErrorCode::DownloadError:
      return AssetUpdateState::DownloadFiles;
  }
  throw std::invalid_argument(fmt::format("the asset check has no error {}", int(code)));
}

// For example, 1572864 bytes give "1.5".
std::string Megabytes(int64_t bytes) {
  return FormatNumber(float(bytes) * MegabytesPerByte, "0.0");
}

}  // namespace

void AssetLoadDrawAdapter::ProgressNode::Advance(float seconds) {
  // A target below the shown progress leaves the bar where it is, so it does not run backwards.
  if (Progress >= 1 || Progress >= NativeProgress) return;
  // A step is at most half of the gap, and at most MaxSpeed a second. At speed 10 and 0.02 seconds
  // a frame, a bar with target 1 goes through 0.2, 0.4, 0.6, 0.8 and 0.9, then on by halves.
  // Halving alone would not arrive, hence the snap below.
  Progress += std::max(0.0f, std::min((NativeProgress - Progress) / 2, MaxSpeed * seconds));
  if (NativeProgress >= 1 && NativeProgress - Progress <= SnapDistance) Progress = 1;
}

void AssetLoadDrawAdapter::Init(AssetBundleLoader& assetBundleLoader, AssetUpdateContent& content, float minDelay) {
  if (std::exchange(_isInit, true)) return;
  _isError = false;
  _assetBundleLoader = assetBundleLoader;
  _content = content;
  content.MinDelay = minDelay;
  content.OnComplete = {this, &AssetLoadDrawAdapter::OnComplete};
  content.OnError = {this, &AssetLoadDrawAdapter::OnError};
  content.OnStartDownload = {};
  content.OnDownloadProgress = {this, &AssetLoadDrawAdapter::OnDownloadProgress};
  content.OnUpdateStateChange = {this, &AssetLoadDrawAdapter::OnUpdateStateChange};
  PackageSystem::Get().Schedule(this);
}

void AssetLoadDrawAdapter::OnUpdate() {
  ProgressNode* current = FindBar(_content->currentUpdateState);
  // The download bar is left out because OnDownloadProgress sets its target from the bytes.
  if (current && _content->currentOperation && current->State != AssetUpdateState::DownloadFiles) {
    current->NativeProgress = _content->currentOperation->Progress();
  }
  if (_isError || _progressNodes.empty()) return;

  _progressNodes.front().Advance(Time::Delta());
  // A copy, because the erase below destroys the bar that is still to be drawn.
  const ProgressNode shown = _progressNodes.front();
  if (shown.Progress >= 1) _progressNodes.erase(_progressNodes.begin());
  DrawAssetLoadStateHandler(shown.Text, shown.Progress);
  if (shown.Progress >= 1 && shown.State == AssetUpdateState::Done) OnComplete();
}

// The pointer holds only until a bar is added or removed.
AssetLoadDrawAdapter::ProgressNode* AssetLoadDrawAdapter::FindBar(AssetUpdateState state) {
  const auto found = std::ranges::find(_progressNodes, state, &ProgressNode::State);
  return found == _progressNodes.end() ? nullptr : &*found;
}

void AssetLoadDrawAdapter::OnComplete() {
  Succeed();
  OnCompleteCallBack();
}

void AssetLoadDrawAdapter::OnUpdateStateChange(AssetUpdateState state) {
  // The check has moved on, so the earlier bars fill up even if their operations reported less.
  for (ProgressNode& earlier : _progressNodes) {
    earlier.NativeProgress = 1;
  }
  Log::Info("添加新状态： {}", EnumName(state));
  // A bar of the same stage is reset in place: it starts again from 0 but keeps its turn. None has
  // no stage that could report progress, so its target is full at once.
  ProgressNode* same = FindBar(state);
  ProgressNode& bar = same ? *same : _progressNodes.emplace_back();
  bar = {.State = state, .Text = TextOf(state), .NativeProgress = state == AssetUpdateState::None ? 1.0f : 0.0f};
}

void AssetLoadDrawAdapter::OnDownloadProgress(int /*totalFiles*/, int /*downloadedFiles*/, int64_t totalBytes,
                                              int64_t downloadedBytes) {
  // If an error has emptied the queue, the next report adds the bar again.
  ProgressNode* same = FindBar(AssetUpdateState::DownloadFiles);
  ProgressNode& bar =
      same ? *same : _progressNodes.emplace_back(ProgressNode{.State = AssetUpdateState::DownloadFiles});
  bar.Text = fmt::format("下载资源：({}/{} MB)", Megabytes(downloadedBytes), Megabytes(totalBytes));
  // With no bytes to fetch the bar counts as full, which also avoids dividing by 0.
  bar.NativeProgress = totalBytes > 0 ? float(downloadedBytes) / float(totalBytes) : 1;
}

void AssetLoadDrawAdapter::OnError(const std::string& message, AssetErrorCode code) {
  _isError = true;
  _progressNodes.clear();
  DrawMessageBoxHandler(message, {this, [this, code] { Retry(code); }});
}

void AssetLoadDrawAdapter::Retry(AssetErrorCode code) {
  _isError = false;
  // The stages went on behind the message, and a Done bar of theirs would end the check in the middle of the retry.
  _progressNodes.clear();
  _assetBundleLoader->ChangeState(StageToRetry(code));
}

}  // namespace sprout
