#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Manifest.h"
#include "engine/core/TypeName.h"

namespace sprout {

// Where the game's assets lie, and those that are loaded by bare name before there is a default package.
inline constexpr std::string_view AssetRoot = "Assets/GameRes/";
inline constexpr std::string_view ResourceRoot = "Resources/";

// Whether a load that finds nothing is a fault, which is logged and counted, or only a question.
enum class IfMissing { Report, Ignore };

// The type that a load asks for.
struct WantedAsset {
  std::string_view Name;
  bool (*Accepts)(const Asset& asset) = nullptr;

  template <class T>
  static WantedAsset Of() {
    return {TypeName<T>(), [](const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; }};
  }
};

// A set of baked assets under one manifest. A location is a full asset path, with or without its extension. Each asset
// is loaded once and shared until UnloadUnused finds that nobody holds it.
class Package : public std::enable_shared_from_this<Package> {
 public:
  // The files lie in `folder` under their asset paths.
  Package(Manifest manifest, std::filesystem::path folder);
  // Another version of `base`: a file that `base` has unchanged is read from there, and the others lie in
  // `cacheFolder` under their digests.
  Package(Manifest manifest, std::filesystem::path cacheFolder, std::shared_ptr<const Package> base);
  // Reads the folder's manifest. Throws when that is missing or damaged.
  static std::shared_ptr<Package> Open(const std::filesystem::path& folder);

  const Manifest& GetManifest() const { return _manifest; }
  const std::string& Version() const { return _manifest.Version; }
  // The full asset paths that begin with `prefix`, in byte order.
  std::vector<std::string> List(std::string_view prefix = {}) const;
  // Null when the package has nothing there.
  const ManifestEntry* Find(std::string_view location) const;
  bool Contains(std::string_view location) const { return Find(location) != nullptr; }
  // Where the entry's file is, or will be once it has been downloaded.
  std::filesystem::path FileOf(const ManifestEntry& entry) const;

  template <class T = Asset>
  AssetHandle Load(std::string_view location, IfMissing ifMissing = IfMissing::Report) {
    return Load(location, WantedAsset::Of<T>(), ifMissing);
  }
  // Completes on a later frame.
  template <class T = Asset>
  AssetHandle LoadLater(std::string_view location, IfMissing ifMissing = IfMissing::Report) {
    return LoadLater(location, WantedAsset::Of<T>(), ifMissing);
  }
  AssetHandle Load(std::string_view location, WantedAsset wanted, IfMissing ifMissing);
  AssetHandle LoadLater(std::string_view location, WantedAsset wanted, IfMissing ifMissing);

  // For loaders and checks: takes a name as content writes it (see Resolve), and throws in place of logging.
  template <class T = Asset>
  std::shared_ptr<T> Require(std::string_view name) {
    return std::static_pointer_cast<T>(Require(Resolve(name), WantedAsset::Of<T>()));
  }
  std::shared_ptr<Asset> Require(const ManifestEntry& entry, WantedAsset wanted = WantedAsset::Of<Asset>());
  // Content may name an asset by its location, by its path below either root, or by any end of its path that no other
  // asset shares. Throws std::runtime_error when none or several fit.
  const ManifestEntry& Resolve(std::string_view name) const;

  // Forgets every asset that nobody else holds.
  void UnloadUnused();
  size_t LoadedCount() const { return _loaded.size(); }

 private:
  static Task<> FinishLater(std::shared_ptr<Package> package, std::weak_ptr<AssetHandle::State> state,
                            WantedAsset wanted, IfMissing ifMissing);
  void Finish(AssetHandle::State& state, WantedAsset wanted, IfMissing ifMissing);
  std::shared_ptr<Asset> RunLoader(const ManifestEntry& entry);

  const Manifest _manifest;
  std::filesystem::path _folder;
  std::shared_ptr<const Package> _base;
  // By file name without extension.
  std::unordered_multimap<std::string_view, const ManifestEntry*> _byName;
  std::map<const ManifestEntry*, std::shared_ptr<Asset>> _loaded;
  std::vector<const ManifestEntry*> _loading;
};

// "a/b.png" gives "a/b" and ".png".
std::string_view WithoutExtension(std::string_view path);
std::string_view ExtensionOf(std::string_view path);

}  // namespace sprout
