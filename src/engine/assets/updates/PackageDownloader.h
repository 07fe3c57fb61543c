#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/assets/Manifest.h"
#include "engine/assets/updates/PackageOperation.h"
#include "engine/assets/updates/RemoteFiles.h"
#include "engine/core/Callback.h"
#include "engine/flow/Cancellation.h"

namespace sprout {

// How far a PackageDownloader has come.
struct DownloadCounts {
  int TotalFiles = 0;
  int DownloadedFiles = 0;
  int64_t TotalBytes = 0;
  int64_t DownloadedBytes = 0;
};

// Fetches files into the cache, which each enters only if its size and digest are the manifest's. A file that fails
// stops no other, and fails the whole once all have had their turn.
class PackageDownloader : public PackageOperation {
 public:
  struct WantedFile {
    ManifestEntry Entry;
    std::filesystem::path Destination;
  };
  struct Limits {
    int ConcurrentFiles = 1;
    int Retries = 0;
  };

  PackageDownloader(std::vector<WantedFile> files, std::shared_ptr<const RemoteFiles> remote, Limits limits);

  const DownloadCounts& Counts() const { return _counts; }
  void Begin();
  // Nothing is written or reported afterwards.
  void Cancel();

  // With the file's name and what went wrong at the last attempt.
  Callback<const std::string&, const std::string&> OnFileError;
  Callback<const DownloadCounts&> OnProgress;

 private:
  Task<> DownloadAll();
  Task<> DownloadInTurn();
  // Gives what went wrong; nothing on success.
  Task<std::optional<std::string>> TryDownload(size_t index, int attempt);
  void SetReceived(size_t index, uint64_t bytes);

  std::vector<WantedFile> _files;
  std::vector<int64_t> _received;
  std::shared_ptr<const RemoteFiles> _remote;
  Limits _limits;
  DownloadCounts _counts;
  size_t _nextFile = 0;
  bool _hasBegun = false;
  CancellationSource _cancellation;
};

// Whether these are the bytes that the entry describes.
bool MatchesEntry(std::string_view bytes, const ManifestEntry& entry);

}  // namespace sprout
