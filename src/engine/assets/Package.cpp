#include "engine/assets/Package.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/AssetSource.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Packages.h"
#include "engine/core/Log.h"
#include "engine/core/Singletons.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/flow/Waits.h"
#include "engine/system/Files.h"

namespace sprout {
namespace {

std::string ReadExisting(const std::filesystem::path& file) {
  std::optional<std::string> bytes = Files::Read(file);
  if (!bytes) throw std::runtime_error(fmt::format("the file {} is missing", file.string()));
  return std::move(*bytes);
}

std::string_view FileNameOf(std::string_view path) {
  return path.substr(path.rfind('/') + 1);
}

// Whether `name` is the last few whole parts of `path`.
bool EndsWithParts(std::string_view path, std::string_view name) {
  return path.ends_with(name) && (path.size() == name.size() || path[path.size() - name.size() - 1] == '/');
}

constexpr std::string_view LoadOperation = "LoadAsset";
constexpr std::string_view UnloadOperation = "UnloadUnused";

void Announce(Signal<std::string_view, std::string_view> Packages::* event, const Package& package,
              std::string_view operation) {
  const Packages* packages = Singletons::Find<Packages>();
  if (packages && (packages->*event).HasListeners()) (packages->*event).Emit(packages->NameOf(package), operation);
}

}  // namespace

std::string_view ExtensionOf(std::string_view path) {
  const std::string_view file = FileNameOf(path);
  return file.substr(std::min(file.rfind('.'), file.size()));
}

std::string_view WithoutExtension(std::string_view path) {
  return path.substr(0, path.size() - ExtensionOf(path).size());
}

const std::string& AssetSource::Path() const {
  return _entry.Path;
}

const std::string& AssetSource::SourceName() const {
  return _entry.Source.empty() ? _entry.Path : _entry.Source;
}

std::string AssetSource::ReadBytes() const {
  return _entry.Inline ? *_entry.Inline : ReadExisting(File());
}

std::filesystem::path AssetSource::File() const {
  return _package.FileOf(_entry);
}

Package::Package(Manifest manifest, std::filesystem::path folder)
    : Package(std::move(manifest), std::move(folder), nullptr) {}

Package::Package(Manifest manifest, std::filesystem::path cacheFolder, std::shared_ptr<const Package> base)
    : _manifest(std::move(manifest)), _folder(std::move(cacheFolder)), _base(std::move(base)) {
  _byName.reserve(_manifest.Entries.size());
  for (const ManifestEntry& entry : _manifest.Entries) {
    _byName.emplace(WithoutExtension(FileNameOf(entry.Path)), &entry);
  }
}

std::shared_ptr<Package> Package::Open(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / Manifest::FileName;
  return std::make_shared<Package>(Manifest::Parse(ReadExisting(file), file.string()), folder);
}

std::vector<std::string> Package::List(std::string_view prefix) const {
  std::vector<std::string> paths;
  auto entry = std::ranges::lower_bound(_manifest.Entries, prefix, std::less<>(), &ManifestEntry::Path);
  for (; entry != _manifest.Entries.end() && entry->Path.starts_with(prefix); ++entry) {
    paths.push_back(entry->Path);
  }
  return paths;
}

const ManifestEntry* Package::Find(std::string_view location) const {
  if (const ManifestEntry* exact = _manifest.Find(location)) return exact;
  for (auto [match, end] = _byName.equal_range(FileNameOf(location)); match != end; ++match) {
    if (WithoutExtension(match->second->Path) == location) return match->second;
  }
  return nullptr;
}

std::filesystem::path Package::FileOf(const ManifestEntry& entry) const {
  if (!_base) return _folder / entry.Path;
  const ManifestEntry* original = _base->GetManifest().Find(entry.Path);
  return original && original->Sha256 == entry.Sha256 ? _base->FileOf(*original) : _folder / entry.Sha256;
}

const ManifestEntry& Package::Resolve(std::string_view name) const {
  for (const std::string_view root : {AssetRoot, ResourceRoot, std::string_view()}) {
    if (const ManifestEntry* entry = Find(std::string(root).append(name))) return *entry;
  }
  std::vector<std::string_view> fitting;
  for (const std::string_view key : {FileNameOf(name), WithoutExtension(FileNameOf(name))}) {
    for (auto [match, end] = _byName.equal_range(key); match != end; ++match) {
      const std::string_view path = match->second->Path;
      if (EndsWithParts(path, name) || EndsWithParts(WithoutExtension(path), name)) fitting.push_back(path);
    }
    if (!fitting.empty()) break;
  }
  if (fitting.empty()) throw std::runtime_error(fmt::format("there is no asset '{}'", name));
  if (fitting.size() > 1) {
    std::ranges::sort(fitting);
    throw std::runtime_error(fmt::format("'{}' could be any of {}", name, fmt::join(fitting, ", ")));
  }
  return *_manifest.Find(fitting.front());
}

AssetHandle Package::Load(std::string_view location, WantedAsset wanted, IfMissing ifMissing) {
  AssetHandle handle;
  handle._state = std::make_shared<AssetHandle::State>();
  handle._state->Path = location;
  Announce(&Packages::OperationStarted, *this, LoadOperation);
  Finish(*handle._state, wanted, ifMissing);
  Announce(&Packages::OperationFinished, *this, LoadOperation);
  return handle;
}

AssetHandle Package::LoadLater(std::string_view location, WantedAsset wanted, IfMissing ifMissing) {
  AssetHandle handle;
  handle._state = std::make_shared<AssetHandle::State>();
  handle._state->Path = location;
  handle._state->Completion = FinishLater(shared_from_this(), handle._state, wanted, ifMissing);
  return handle;
}

Task<> Package::FinishLater(std::shared_ptr<Package> package, std::weak_ptr<AssetHandle::State> state,
                            WantedAsset wanted, IfMissing ifMissing) {
  Announce(&Packages::OperationStarted, *package, LoadOperation);
  co_await NextFrame();
  if (const auto stillWanted = state.lock()) package->Finish(*stillWanted, wanted, ifMissing);
  Announce(&Packages::OperationFinished, *package, LoadOperation);
}

void Package::Finish(AssetHandle::State& state, WantedAsset wanted, IfMissing ifMissing) {
  const ManifestEntry* entry = Find(state.Path);
  try {
    if (!entry) throw std::runtime_error("there is no such asset");
    state.Path = entry->Path;
    state.Loaded = Require(*entry, wanted);
    state.Status = LoadStatus::Succeeded;
  } catch (const std::exception& error) {
    state.Status = LoadStatus::Failed;
    state.Error = fmt::format("Cannot load {}: {}", state.Path, error.what());
    const bool isDamaged = entry && !_loaded.contains(entry);
    if (ifMissing == IfMissing::Ignore && !isDamaged) return;
    Packages::Get().CountMissing();
    Log::Write(LogLevel::Error, state.Error);
  }
}

std::shared_ptr<Asset> Package::Require(const ManifestEntry& entry, WantedAsset wanted) {
  auto found = _loaded.find(&entry);
  if (found == _loaded.end()) found = _loaded.emplace(&entry, RunLoader(entry)).first;
  if (!wanted.Accepts(*found->second)) throw std::runtime_error(fmt::format("{} is no {}", entry.Path, wanted.Name));
  return found->second;
}

std::shared_ptr<Asset> Package::RunLoader(const ManifestEntry& entry) {
  const TypeRegistry::Loader loader = TypeRegistry::Get().FindLoader(ExtensionOf(entry.Path));
  if (!loader) throw std::runtime_error(fmt::format("nothing loads files like {}", entry.Path));
  if (std::ranges::count(_loading, &entry)) throw std::runtime_error(fmt::format("{} needs itself", entry.Path));

  const Packages::Reading reading;
  std::shared_ptr<Asset> asset;
  _loading.push_back(&entry);
  try {
    asset = loader(AssetSource(*this, entry));
  } catch (...) {
    _loading.pop_back();
    throw;
  }
  _loading.pop_back();
  if (!asset) throw std::runtime_error(fmt::format("{} is damaged", entry.Path));
  asset->SetLocation(entry.Path);
  return asset;
}

void Package::UnloadUnused() {
  Announce(&Packages::OperationStarted, *this, UnloadOperation);
  // Forgetting one asset may let go of those that it held.
  while (std::erase_if(_loaded, [](const auto& loaded) { return loaded.second.use_count() == 1; }) > 0) {
  }
  Announce(&Packages::OperationFinished, *this, UnloadOperation);
}

}  // namespace sprout
