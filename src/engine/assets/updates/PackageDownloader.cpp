/*
 * Fetches a list of files with a fixed number of lanes, each a coroutine that takes the next file
 * from one shared index until none is left. An attempt checks the whole reply against the manifest
 * before it writes, so bytes that do not match never reach the destination. SetReceived gathers
 * progress from the lanes into one set of counts. The outcome is settled through the base class,
 * where the first one holds, so a lane that ends after Cancel changes nothing.
 */
#include "engine/assets/updates/PackageDownloader.h"

#include <fmt/core.h>

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/flow/Waits.h"
#include "engine/net/Fetch.h"
#include "engine/net/Url.h"
#include "engine/system/Digest.h"
#include "engine/system/Files.h"

namespace sprout {
namespace {

// A file may take this long, and as much longer as it needs on a very slow line.
constexpr double BaseTimeOut = 60;
// A file of 1,638,400 bytes gets 60 + 1,638,400 / 16,384 = 160 seconds.
constexpr double SlowestBytesPerSecond = 16 << 10;

// The slashes stay separators in the address: "ui/icon.png" is escaped to "ui%2Ficon.png" and then
// gets its slash back.
std::string EscapePath(std::string_view path) {
  return ReplaceAll(Url::Escape(path), "%2F", "/");
}

}  // namespace

// The size is compared first, so bytes of the wrong length are refused without being hashed.
bool MatchesEntry(std::string_view bytes, const ManifestEntry& entry) {
  return bytes.size() == entry.Size && Digest::Sha256Hex(bytes) == entry.Sha256;
}

// _received takes its length from _files, which must therefore stay declared before it in the
// class.
PackageDownloader::PackageDownloader(std::vector<WantedFile> files, std::shared_ptr<const RemoteFiles> remote,
                                     Limits limits)
    : _files(std::move(files)), _received(_files.size()), _remote(std::move(remote)), _limits(limits) {
  _counts.TotalFiles = int(_files.size());
  for (const WantedFile& file : _files) {
    _counts.TotalBytes = SaturatingAdd(_counts.TotalBytes, SaturatingCast<int64_t>(file.Entry.Size));
  }
}

void PackageDownloader::Begin() {
  if (!std::exchange(_hasBegun, true)) DownloadAll();
}

// The token is cancelled before the operation fails, so whoever wakes on the completion gets no
// more progress.
void PackageDownloader::Cancel() {
  _cancellation.Cancel();
  Fail("the download was cancelled");
}

Task<> PackageDownloader::DownloadAll() {
  std::vector<Task<>> lanes;
  for (int lane = 0; lane < _limits.ConcurrentFiles; ++lane) {
    lanes.push_back(DownloadInTurn());
  }
  co_await WhenAll(std::move(lanes));
  // With no files the lanes end at once, nothing is missing, and the download succeeds.
  const int missing = _counts.TotalFiles - _counts.DownloadedFiles;
  missing == 0 ? Succeed() : Fail(fmt::format("{} files could not be downloaded", missing));
}

Task<> PackageDownloader::DownloadInTurn() {
  while (_nextFile < _files.size()) {
    // The index is claimed before the first wait, so lanes that take turns never fetch the same
    // file.
    const size_t index = _nextFile++;
    std::optional<std::string> error = co_await TryDownload(index, 0);
    for (int retry = 1; error && retry <= _limits.Retries; ++retry) {
      error = co_await TryDownload(index, retry);
    }
    if (!error) ++_counts.DownloadedFiles;
    // Settles the file's share of the total: its full size on success, or nothing, which takes
    // back what failed attempts had counted.
    SetReceived(index, error ? 0 : _files[index].Entry.Size);
    if (error) OnFileError(_files[index].Entry.Path, *error);
  }
}

Task<std::optional<std::string>> PackageDownloader::TryDownload(size_t index, int attempt) {
  const WantedFile& file = _files[index];
  const std::string name = EscapePath(file.Entry.Path);
  // Even attempts use the main address and odd ones the fallback. With two retries the order is
  // main, fallback, main.
  const auto address = attempt % 2 == 0 ? _remote->MainAddress(name) : _remote->FallbackAddress(name);
  FetchRequest request{.Address = address.value_or(""),
                       .TimeOut = BaseTimeOut + double(file.Entry.Size) / SlowestBytesPerSecond,
                       .SizeLimit = std::max<uint64_t>(file.Entry.Size, 1)};
  request.Progress = {this, [this, index](uint64_t arrived, uint64_t) { SetReceived(index, arrived); }};
  const FetchReply reply = co_await Fetch(std::move(request), _cancellation.Token());
  // Leaves by exception before anything is written, which also skips the retries and OnFileError
  // in the lane.
  _cancellation.Token().ThrowIfCancelled();

  if (!reply.Succeeded()) co_return reply.Error;
  if (!MatchesEntry(reply.Body, file.Entry)) co_return "its size or digest is not the manifest's";
  try {
    Files::WriteAtomically(file.Destination, reply.Body);
  } catch (const FileError& error) {
    co_return error.what();
  }
  co_return std::nullopt;
}

void PackageDownloader::SetReceived(size_t index, uint64_t bytes) {
  if (_cancellation.IsCancelled()) return;
  const auto received = int64_t(std::min(bytes, _files[index].Entry.Size));
  // Adds only the change since this file's last report, which may be negative. If an attempt got
  // to 700 bytes and the next one reports 100, the total falls by 600.
  _counts.DownloadedBytes += received - std::exchange(_received[index], received);
  if (_counts.TotalBytes > 0) SetProgress(float(_counts.DownloadedBytes) / float(_counts.TotalBytes));
  OnProgress(_counts);
}

}  // namespace sprout
