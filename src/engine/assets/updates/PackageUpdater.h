#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Package.h"
#include "engine/assets/updates/PackageDownloader.h"

namespace sprout {

// Brings the package of one name up to date, and keeps its active version among the Packages.
//
// Without a server it knows only the shipped version, and touches neither the network nor the cache. With one, a newer
// version is laid over the shipped: its manifest and its changed files lie in the cache, each file under its digest.
class PackageUpdater : public Object {
 public:
  using Operation = std::shared_ptr<PackageOperation>;

  explicit PackageUpdater(std::string name) : _name(std::move(name)) {}

  // Makes the shipped version the active one. `remote` is null for playing offline.
  Operation Initialize(std::shared_ptr<const RemoteFiles> remote);
  // These two answer with a version.
  Operation QueryShippedVersion();
  Operation RequestNewestVersion(double timeOut);
  Operation UpdateManifest(std::string version, double timeOut);
  // For every file of the active version that is neither shipped nor whole in the cache.
  std::shared_ptr<PackageDownloader> CreateDownloader(PackageDownloader::Limits limits) const;
  Operation ClearUnusedCache();

 private:
  // Gives the operation's answer, and fails by throwing.
  using Work = std::function<Task<std::string>()>;

  Operation Start(std::string kind, Work work);
  Task<> Run(Operation operation, std::string kind, Work work);
  Task<std::string> UseShipped(std::shared_ptr<const RemoteFiles> remote);
  Task<std::string> ReadShippedVersion();
  Task<std::string> FetchVersion(double timeOut);
  Task<std::string> UseVersion(std::string version, double timeOut);
  Task<std::string> RemoveUnused();
  Task<std::string> FetchText(std::string fileName, double timeOut);
  std::optional<Manifest> ReadCachedManifest(const std::string& version) const;
  void Activate(std::shared_ptr<Package> package);
  std::filesystem::path CacheFolder() const;
  std::filesystem::path ManifestFile(const std::string& version) const;

  std::string _name;
  std::shared_ptr<const RemoteFiles> _remote;
  std::shared_ptr<Package> _active;
};

}  // namespace sprout
