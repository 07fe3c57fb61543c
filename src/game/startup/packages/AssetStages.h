#pragma once

#include <map>

#include "engine/assets/updates/PackageUpdater.h"
#include "engine/flow/Routine.h"
#include "game/startup/packages/AssetUpdateContent.h"

namespace sprout {

class AssetStageMachine;

// One stage of the asset check. Its work is a routine, whose last step enters the next stage or reports an error.
class AssetStage : public Object {
 public:
  AssetStage(AssetStageMachine& machine, AssetUpdateContent& content);

  virtual void OnEnter();
  // Gives up whatever it still has under way.
  virtual void Stop() { _routine.Stop(); }

 protected:
  virtual Routine Run() = 0;
  PackageUpdater& Updater() const;
  // Makes it the operation that the bar follows.
  PackageUpdater::Operation Follow(PackageUpdater::Operation operation) const;
  void ToOfflinePlayMode() const;

  Ref<AssetStageMachine> _machine;
  Ref<AssetUpdateContent> _content;

 private:
  RoutineHandle _routine;
};

// The five stages. Unlike the game's states, a stage may be entered again while it is the current one.
class AssetStageMachine : public Object {
 public:
  explicit AssetStageMachine(AssetUpdateContent& content);

  // Throws std::invalid_argument for what is no stage.
  void ChangeState(AssetUpdateState stage);
  AssetUpdateState Current() const { return _current; }
  void StopCurrent();

 private:
  Ref<AssetUpdateContent> _content;
  std::map<AssetUpdateState, std::shared_ptr<AssetStage>> _nodes;
  AssetUpdateState _current = AssetUpdateState::None;
};

// Opens the package, offline or with its server.
class FsmAssetInitialize : public AssetStage {
 public:
  // Puts a file's name after the address of a host.
  class RemoteServices : public RemoteFiles {
   public:
    using Host = std::optional<std::string>;

    RemoteServices(Host defaultHostServer, Host fallbackHostServer)
        : _defaultHostServer(std::move(defaultHostServer)), _fallbackHostServer(std::move(fallbackHostServer)) {}
    std::optional<std::string> MainAddress(std::string_view fileName) const override;
    std::optional<std::string> FallbackAddress(std::string_view fileName) const override;

   private:
    Host _defaultHostServer;
    Host _fallbackHostServer;
  };

  using AssetStage::AssetStage;

 private:
  Routine Run() override;
  RemoteServices::Host HostAddress() const;
};

// Finds the newest version, and makes its manifest the active one.
class FsmAssetCheckUpdate : public AssetStage {
 public:
  using AssetStage::AssetStage;

 private:
  Routine Run() override;
  Routine UpdateManifest();

  std::string _localVersion = _content->ClientVersion;
};

// Downloads what the active manifest needs and the cache lacks.
class FsmAssetDownloadFiles : public AssetStage {
 public:
  using AssetStage::AssetStage;

  // Free space that is not known counts as enough.
  static bool HasRoomFor(int64_t bytes, std::optional<uint64_t> freeBytes);

  void OnEnter() override;
  void Stop() override;

 private:
  Routine Run() override;
  void OnFileError(const std::string& fileName, const std::string& error);

  std::shared_ptr<PackageDownloader> downloader;
};

// Removes the cached files of older versions.
class FsmAssetCacheClear : public AssetStage {
 public:
  using AssetStage::AssetStage;

 private:
  Routine Run() override;
};

// The end: only the last bar is left to fill.
class FsmAssetDone : public AssetStage {
 public:
  using AssetStage::AssetStage;

 private:
  Routine Run() override;
};

}  // namespace sprout
