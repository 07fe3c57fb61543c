/*
 * Runs each step of a package update as an operation: Start makes it, and Run awaits the work and
 * turns its answer or exception into the outcome. The steps share the remote, which Initialize
 * sets, and the active package, which Initialize and UpdateManifest set. The usual order is
 * therefore Initialize, a request for the version, UpdateManifest, a downloader for what the cache
 * lacks, and at last ClearUnusedCache. A new package is activated only after its manifest is
 * parsed and stored, so a step that fails leaves the former one active.
 */
#include "engine/assets/updates/PackageUpdater.h"

#include <set>

#include <fmt/core.h>

#include "engine/assets/Packages.h"
#include "engine/core/Strings.h"
#include "engine/flow/Waits.h"
#include "engine/host/Application.h"
#include "engine/net/Fetch.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"

namespace sprout {
namespace {

// Reads and hashes the entire file, so the cost grows with the size of the cache. A file that
// cannot be read counts as not whole, and is downloaded again.
bool IsWholeOnDisk(const std::filesystem::path& file, const ManifestEntry& entry) {
  try {
    const std::optional<std::string> bytes = Files::Read(file);
    return bytes && MatchesEntry(*bytes, entry);
  } catch (const FileError&) {
    return false;
  }
}

Manifest ParseManifestOf(const std::string& version, std::string_view text) {
  Manifest manifest = Manifest::Parse(text, std::string(Manifest::FileName));
  if (manifest.Version != version) {
    throw std::runtime_error(fmt::format("the manifest is of version {}, not {}", manifest.Version, version));
  }
  return manifest;
}

}  // namespace

PackageUpdater::Operation PackageUpdater::Initialize(std::shared_ptr<const RemoteFiles> remote) {
  return Start("Initialize", [this, remote] { return UseShipped(remote); });
}

PackageUpdater::Operation PackageUpdater::QueryShippedVersion() {
  return Start("QueryShippedVersion", [this] { return ReadShippedVersion(); });
}

PackageUpdater::Operation PackageUpdater::RequestNewestVersion(double timeOut) {
  // The remote is tested when the work runs, a frame later, and not when the operation is
  // requested.
  return Start("RequestNewestVersion",
               [this, timeOut] { return _remote ? FetchVersion(timeOut) : ReadShippedVersion(); });
}

PackageUpdater::Operation PackageUpdater::UpdateManifest(std::string version, double timeOut) {
  return Start("UpdateManifest", [this, version, timeOut] { return UseVersion(version, timeOut); });
}

PackageUpdater::Operation PackageUpdater::ClearUnusedCache() {
  return Start("ClearUnusedCache", [this] { return RemoveUnused(); });
}

std::shared_ptr<PackageDownloader> PackageUpdater::CreateDownloader(PackageDownloader::Limits limits) const {
  // Thrown straight at the caller, unlike the failures of the operations, since there is no
  // operation here to carry it.
  if (!_active) throw std::logic_error("the package is not initialised");
  std::vector<PackageDownloader::WantedFile> wanted;
  std::set<std::string_view> digests;
  const std::filesystem::path cache = CacheFolder();
  for (const ManifestEntry& entry : _active->GetManifest().Entries) {
    if (entry.Inline) continue;
    const std::filesystem::path file = _active->FileOf(entry);
    // Files outside the cache folder need no download. Files in it are named by their digest, so
    // two entries with equal contents share one file, and the second is skipped.
    if (file.parent_path() != cache || !digests.insert(entry.Sha256).second) continue;
    if (!IsWholeOnDisk(file, entry)) wanted.push_back({entry, file});
  }
  return std::make_shared<PackageDownloader>(std::move(wanted), _remote, limits);
}

PackageUpdater::Operation PackageUpdater::Start(std::string kind, Work work) {
  const auto operation = std::make_shared<PackageOperation>();
  Run(operation, std::move(kind), std::move(work));
  return operation;
}

// The parameters are taken by value, so the coroutine keeps the operation and the work alive
// across its waits.
Task<> PackageUpdater::Run(Operation operation, std::string kind, Work work) {
  Packages::Get().OperationStarted.Emit(_name, kind);
  // Even work that never waits ends a frame later, when the caller already holds the operation.
  co_await NextFrame();
  // Success is told by whether there is an answer, not by its text, because RemoveUnused answers
  // with an empty one.
  std::optional<std::string> answer;
  std::string error;
  try {
    answer = co_await work();
  } catch (const std::exception& failure) {
    error = failure.what();
  }
  // Listeners hear this while the operation's status is still Processing; the outcome follows.
  Packages::Get().OperationFinished.Emit(_name, kind);
  answer ? operation->Succeed(*answer) : operation->Fail(error);
}

Task<std::string> PackageUpdater::UseShipped(std::shared_ptr<const RemoteFiles> remote) {
  _remote = std::move(remote);
  const std::shared_ptr<Package> shipped = Packages::Get().Shipped();
  // The shipped manifest is written only if no readable copy is there. It comes before Activate,
  // so a failed write fails the operation without changing the active package.
  if (_remote && !ReadCachedManifest(shipped->Version())) {
    Files::WriteAtomically(ManifestFile(shipped->Version()), shipped->GetManifest().Format());
  }
  Activate(shipped);
  co_return shipped->Version();
}

Task<std::string> PackageUpdater::ReadShippedVersion() {
  co_return Packages::Get().Shipped()->Version();
}

Task<std::string> PackageUpdater::FetchVersion(double timeOut) {
  const std::string text = co_await FetchText(std::string(Manifest::VersionFileName), timeOut);
  if (!IsPlainVersion(Trim(text))) throw std::runtime_error("the server's version is not a plain name");
  co_return std::string(Trim(text));
}

Task<std::string> PackageUpdater::UseVersion(std::string version, double timeOut) {
  // The version becomes part of a file name in ManifestFile, so it must be checked before any path
  // is built from it.
  if (!IsPlainVersion(version)) throw std::runtime_error("the version is not a plain name");
  const std::shared_ptr<Package> shipped = Packages::Get().Shipped();
  // The shipped version needs neither the server nor the cache, and so works offline too.
  if (version == shipped->Version()) {
    Activate(shipped);
    co_return version;
  }
  if (!_remote) throw std::runtime_error(fmt::format("version {} is not the shipped one", version));
  std::optional<Manifest> manifest = ReadCachedManifest(version);
  if (!manifest) {
    const std::string text = co_await FetchText(std::string(Manifest::FileName), timeOut);
    // Parsed before it is written, so a text that is malformed or of another version never enters
    // the cache.
    manifest = ParseManifestOf(version, text);
    Files::WriteAtomically(ManifestFile(version), text);
  }
  Activate(std::make_shared<Package>(std::move(*manifest), CacheFolder(), shipped));
  co_return version;
}

Task<std::string> PackageUpdater::RemoveUnused() {
  if (!_remote || !_active) co_return "";
  // What is not listed here is deleted. With 1.5 active and 1.3 shipped, 1.5.manifest and
  // 1.3.manifest stay, while 1.4.manifest goes along with the files that only 1.4 used.
  std::set<std::filesystem::path> used{ManifestFile(_active->Version()),
                                       ManifestFile(Packages::Get().Shipped()->Version())};
  for (const ManifestEntry& entry : _active->GetManifest().Entries) {
    used.insert(_active->FileOf(entry));
  }
  for (const std::filesystem::path& file : Files::List(CacheFolder())) {
    // Paths are compared as written, so the listing must spell them as CacheFolder does.
    if (!used.contains(file)) Files::RemoveTree(file);
  }
  co_return "";
}

// With a stamp, so that no cache on the way answers for the server.
Task<std::string> PackageUpdater::FetchText(std::string fileName, double timeOut) {
  // The callers make sure that there is a remote. Only the main address is tried, and only once.
  const std::optional<std::string> address = _remote->MainAddress(fileName);
  if (!address) throw std::runtime_error("the asset server has no usable address");
  FetchReply reply =
      co_await Fetch({.Address = fmt::format("{}?{}", *address, Clock::UtcNow().Ticks()), .TimeOut = timeOut});
  if (!reply.Succeeded()) throw std::runtime_error(fmt::format("{}: {}", fileName, reply.Error));
  // A member of a local is not moved by itself on return, so without the move the text would be
  // copied.
  co_return std::move(reply.Body);
}

// One that is damaged counts as absent, and is fetched again.
std::optional<Manifest> PackageUpdater::ReadCachedManifest(const std::string& version) const {
  try {
    const std::optional<std::string> text = Files::Read(ManifestFile(version));
    // A manifest of another version under this name throws as well, and so also counts as absent.
    return text ? std::optional(ParseManifestOf(version, *text)) : std::nullopt;
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

void PackageUpdater::Activate(std::shared_ptr<Package> package) {
  _active = package;
  Packages::Get().Add(_name, std::move(package));
}

std::filesystem::path PackageUpdater::CacheFolder() const {
  return Application::Get().CacheFolder() / "packages" / _name;
}

std::filesystem::path PackageUpdater::ManifestFile(const std::string& version) const {
  return CacheFolder() / (version + ".manifest");
}

}  // namespace sprout
