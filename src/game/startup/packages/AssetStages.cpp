/*
 * Runs the asset check as a chain of routines, each of which moves the shared machine to the next
 * stage: Init, CheckUpdate, DownloadFiles, CacheClear, Done. The stages share one content object,
 * which holds the package name, play mode and version, and through which they publish operations
 * and errors. A failure reports an error, starts again at Init in offline mode, or does both.
 * After an error without a restart the routine just ends, and the check waits until ChangeState is
 * called from outside.
 */
#include "game/startup/packages/AssetStages.h"

#include <fmt/core.h>

#include "engine/assets/updates/PackageSystem.h"
#include "engine/core/Log.h"
#include "engine/flow/Waits.h"
#include "engine/host/Application.h"
#include "engine/system/Files.h"

namespace sprout {
namespace {

constexpr std::string_view PlatformFolder = "/PC/";
constexpr float PauseSeconds = 0.1f;
constexpr double RequestTimeOut = 60;
constexpr PackageDownloader::Limits DownloadLimits{.ConcurrentFiles = 5, .Retries = 3};
// 20 * 2^20 = 20971520 bytes that must be free beyond the download itself.
constexpr uint64_t SpareBytes = 20 << 20;

// The slash is added here, so the host must not end in one. Without a host there is no address.
std::optional<std::string> AddressAt(const std::optional<std::string>& host, std::string_view fileName) {
  return host ? std::optional(fmt::format("{}/{}", *host, fileName)) : std::nullopt;
}

}  // namespace

AssetStage::AssetStage(AssetStageMachine& machine, AssetUpdateContent& content)
    : _machine(machine), _content(content) {}

void AssetStage::OnEnter() {
  _routine = _content->Behaviour->StartRoutine(Run());
}

// Looks the package up at each call, because a fall back to offline removes it and Init creates
// another. Do not keep the reference across a Remove.
PackageUpdater& AssetStage::Updater() const {
  const std::shared_ptr<PackageUpdater> updater = PackageSystem::Get().Find(_content->PackageName);
  if (!updater) throw std::logic_error(fmt::format("there is no package {}", _content->PackageName));
  return *updater;
}

// Publishes the operation as the one whose progress is shown, and returns it for the caller to
// await.
PackageUpdater::Operation AssetStage::Follow(PackageUpdater::Operation operation) const {
  _content->currentOperation = operation;
  return operation;
}

// The package goes first, so that Init creates a new one, and the mode is set before ChangeState,
// because the routine of Init reads it.
void AssetStage::ToOfflinePlayMode() const {
  PackageSystem::Get().Remove(_content->PackageName);
  _content->PlayMode = AssetPlayMode::Offline;
  _machine->ChangeState(AssetUpdateState::Init);
}

// None gets no node, so StopCurrent passes over it and ChangeState throws for it.
AssetStageMachine::AssetStageMachine(AssetUpdateContent& content) : _content(content) {
  _nodes[AssetUpdateState::Init] = std::make_shared<FsmAssetInitialize>(*this, content);
  _nodes[AssetUpdateState::CheckUpdate] = std::make_shared<FsmAssetCheckUpdate>(*this, content);
  _nodes[AssetUpdateState::DownloadFiles] = std::make_shared<FsmAssetDownloadFiles>(*this, content);
  _nodes[AssetUpdateState::CacheClear] = std::make_shared<FsmAssetCacheClear>(*this, content);
  _nodes[AssetUpdateState::Done] = std::make_shared<FsmAssetDone>(*this, content);
}

void AssetStageMachine::ChangeState(AssetUpdateState stage) {
  const auto node = _nodes.find(stage);
  // Checked before anything changes, so an unknown stage leaves the current one in place.
  if (node == _nodes.end()) throw std::invalid_argument(fmt::format("the asset check has no stage {}", int(stage)));
  _current = stage;
  // Comes before OnEnter, so that news of the stage goes out ahead of what the stage itself
  // reports.
  _content->OnChangeState(stage);
  node->second->OnEnter();
}

void AssetStageMachine::StopCurrent() {
  if (_nodes.contains(_current)) _nodes[_current]->Stop();
}

std::optional<std::string> FsmAssetInitialize::RemoteServices::MainAddress(std::string_view fileName) const {
  return AddressAt(_defaultHostServer, fileName);
}

std::optional<std::string> FsmAssetInitialize::RemoteServices::FallbackAddress(std::string_view fileName) const {
  return AddressAt(_fallbackHostServer, fileName);
}

// A base of "base/" and a version of "1.2" give "base/PC/1.2". The version is the one known when
// Init runs, since CheckUpdate writes the new one later.
FsmAssetInitialize::RemoteServices::Host FsmAssetInitialize::HostAddress() const {
  if (!_content->RemoteAssetBundleUri) return std::nullopt;
  std::string_view base = *_content->RemoteAssetBundleUri;
  if (base.ends_with('/')) base.remove_suffix(1);
  return fmt::format("{}{}{}", base, PlatformFolder, _content->ClientVersion);
}

Routine FsmAssetInitialize::Run() {
  const std::string name = _content->PackageName;
  if (!PackageSystem::Get().Find(name)) PackageSystem::Get().Create(name);
  Log::Info("包裹类创建成功 {}", name);

  const bool isHost = _content->PlayMode == AssetPlayMode::Host;
  const auto remote = isHost ? std::make_shared<RemoteServices>(HostAddress(), HostAddress()) : nullptr;
  const PackageUpdater::Operation operation = Follow(Updater().Initialize(remote));
  co_await operation->Completion();
  if (operation->Succeeded()) {
    Log::Info("Init resource package : {}", name);
    co_return _machine->ChangeState(AssetUpdateState::CheckUpdate);
  }

  Log::Write(LogLevel::Warning, operation->Error());
  // Reported in both modes. As host, the check then goes on offline behind the message.
  _content->Error(AssetErrorCode::InitError, operation->Error());
  // Offline there is nothing left to fall back on, so the next attempt waits for the player.
  isHost ? ToOfflinePlayMode() : PackageSystem::Get().Remove(name);
}

Routine FsmAssetCheckUpdate::Run() {
  co_await DelayUnscaled(PauseSeconds);
  Log::Info("尝试获取本地版本号...");
  const PackageUpdater::Operation shipped = Updater().QueryShippedVersion();
  co_await shipped->Completion();
  Log::Info("packageName: {}本地版本号： {}", _content->PackageName, shipped->Answer());

  const PackageUpdater::Operation request = Follow(Updater().RequestNewestVersion(RequestTimeOut));
  co_await request->Completion();
  if (request->Succeeded()) {
    Log::Info("新的版本号: {}", request->Answer());
    // Set before UpdateManifest, which asks for the manifest of this version.
    _content->ClientVersion = request->Answer();
    co_return co_await UpdateManifest();
  }

  Log::Info("联网校验资源版本失败！{}", request->Error());
  // Outside strict mode the player sees no error and the check starts over offline. Strict mode
  // stops here until a retry.
  if (!_content->IsStrictModeUpdate) co_return ToOfflinePlayMode();
  Log::Write(LogLevel::Warning, request->Error());
  _content->Error(AssetErrorCode::VersionError, "校验资源版本失败！请检查网络后重试！");
}

Routine FsmAssetCheckUpdate::UpdateManifest() {
  if (_localVersion == _content->ClientVersion) co_return _machine->ChangeState(AssetUpdateState::DownloadFiles);
  const PackageUpdater::Operation update = Follow(Updater().UpdateManifest(_content->ClientVersion, RequestTimeOut));
  co_await update->Completion();
  if (update->Succeeded()) co_return _machine->ChangeState(AssetUpdateState::DownloadFiles);

  if (!_content->IsStrictModeUpdate) co_return ToOfflinePlayMode();
  Log::Write(LogLevel::Error, update->Error());
  _content->Error(AssetErrorCode::VersionError, update->Error());
}

// An unknown amount of free space counts as enough. Otherwise a download of 100 MiB needs more
// than 120 MiB free.
bool FsmAssetDownloadFiles::HasRoomFor(int64_t bytes, std::optional<uint64_t> freeBytes) {
  return !freeBytes || uint64_t(bytes) + SpareBytes < *freeBytes;
}

void FsmAssetDownloadFiles::OnEnter() {
  // Drops the downloader of an earlier attempt, so that a Stop during the pause in Run finds
  // nothing to cancel.
  downloader.reset();
  AssetStage::OnEnter();
}

void FsmAssetDownloadFiles::Stop() {
  // The routine is stopped first, so that it does not resume if the cancel completes the operation
  // it awaits.
  AssetStage::Stop();
  if (downloader) downloader->Cancel();
}

Routine FsmAssetDownloadFiles::Run() {
  co_await DelayUnscaled(PauseSeconds);
  downloader = Updater().CreateDownloader(DownloadLimits);
  // With nothing to fetch, the cache clear is skipped as well.
  if (downloader->Counts().TotalFiles == 0) co_return _machine->ChangeState(AssetUpdateState::Done);
  if (!HasRoomFor(downloader->Counts().TotalBytes, Files::FreeSpace(Application::Get().DataFolder()))) {
    co_return _content->Error(AssetErrorCode::DownloadError, "磁盘空间不足！");
  }

  const PackageUpdater::Operation download = Follow(downloader);
  // Both callbacks are set before Begin, so that no report is missed.
  downloader->OnFileError = {this, &FsmAssetDownloadFiles::OnFileError};
  downloader->OnProgress = {_content.Get(), &AssetUpdateContent::OnDownloadProgressChange};
  _content->OnStartDownload(*downloader);
  downloader->Begin();
  co_await download->Completion();
  // A failed download changes no stage here: OnFileError reports the file, and a retry enters this
  // stage again.
  if (download->Succeeded()) _machine->ChangeState(AssetUpdateState::CacheClear);
}

void FsmAssetDownloadFiles::OnFileError(const std::string& fileName, const std::string& error) {
  Log::Error("下载失败: {} : {}", fileName, error);
  _content->Error(AssetErrorCode::DownloadError, "下载文件失败\n" + fileName);
}

Routine FsmAssetCacheClear::Run() {
  // This stage publishes no operation, so the finished download is cleared to keep its progress
  // out of this stage's bar.
  _content->currentOperation.reset();
  // The check goes on to Done whether or not the clear succeeded.
  co_await Updater().ClearUnusedCache()->Completion();
  _machine->ChangeState(AssetUpdateState::Done);
}

// Leaves the place of the current operation empty. AssetOperation::OnUpdate sees the Done state,
// puts itself there and counts out the delay.
Routine FsmAssetDone::Run() {
  _content->currentOperation.reset();
  co_return;
}

}  // namespace sprout
