/*
 * Does disk work with POSIX calls and std::filesystem, and turns failures into exceptions that
 * carry the system's cause. Calls made through Attempt first ask a gate, which may refuse them. A
 * replacing write fills a side file, flushes it, renames it over the target and then flushes the
 * folder. Work given to WriteBehind runs in order on one background thread; the functions that
 * change the disk wait for that queue first, except Append, and plain reads do not wait.
 */
#include "engine/system/Files.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Singletons.h"
#include "engine/system/WritesBehind.h"

namespace sprout::Files {
namespace {

namespace fs = std::filesystem;

// Not ".tmp": callers keep side files of their own under that ending.
constexpr std::string_view UnfinishedSuffix = ".new";
// Gives a file that reports size 0 a useful first buffer, and keeps the doubling in ReadAll from
// starting at zero.
constexpr size_t SmallestReadBuffer = 4096;

// The default cause is read from errno at the moment of the call, so nothing that may change errno
// can stand between the failed call and this one.
[[noreturn]] void Fail(std::string_view verb, const fs::path& path, int cause = errno) {
  throw FileError(cause, std::generic_category(), fmt::format("cannot {} {}", verb, path.string()));
}

// A refusal sets errno, so callers handle it just like a system call that failed.
bool IsAllowed(DiskOperation operation, const fs::path& path) {
  const DiskGate* gate = Singletons::Find<DiskGate>();
  if (!gate || !gate->Allows || gate->Allows(operation, path)) return true;
  errno = EIO;
  return false;
}

// Makes a system call that answers -1 on failure, unless the gate refuses it.
template <class Call>
auto Attempt(DiskOperation operation, const fs::path& path, Call call) -> decltype(call()) {
  // The gate is asked once, before the loop; a call that a signal interrupts is repeated without
  // asking again.
  if (!IsAllowed(operation, path)) return -1;
  while (true) {
    const auto result = call();
    if (result != -1 || errno != EINTR) return result;
  }
}

// The disk's own thread and the writes handed to it, which it makes in turn. It starts with the first, and ends with
// the game, once it has made them all.
class WritesBehind {
 public:
  WritesBehind() = default;
  WritesBehind(const WritesBehind&) = delete;
  WritesBehind& operator=(const WritesBehind&) = delete;
  // Run returns only when the queue is empty as well, so the join waits until the writes still
  // queued have been made.
  ~WritesBehind() {
    {
      const std::scoped_lock lock(_mutex);
      _isEnding = true;
    }
    _changed.notify_all();
    if (_thread.joinable()) _thread.join();
  }

  void Add(std::function<void()> write) {
    {
      const std::scoped_lock lock(_mutex);
      _waiting.push_back(std::move(write));
      // Started under the lock, so two threads that add at the same time cannot both start one.
      if (!_thread.joinable()) _thread = std::thread(&WritesBehind::Run, this);
    }
    // Outside the lock, so that the thread that wakes does not wait at once for the frame to let it go.
    _changed.notify_all();
  }

  void Finish() {
    // A write on the disk's thread may itself call functions that wait for the queue. It would
    // then wait for its own end, and for ever.
    if (isOwnThread) return;
    std::unique_lock lock(_mutex);
    // An empty queue is not enough: the last write has left it while it is still running.
    _changed.wait(lock, [this] { return _waiting.empty() && !_isWriting; });
  }

 private:
  void Run() {
    isOwnThread = true;
    std::unique_lock lock(_mutex);
    while (true) {
      _changed.wait(lock, [this] { return !_waiting.empty() || _isEnding; });
      // Woken with nothing queued means that the end has come.
      if (_waiting.empty()) return;
      std::function<void()> write = std::move(_waiting.front());
      _waiting.pop_front();
      _isWriting = true;
      // The lock is free during the write, so Add can queue more without waiting for the disk.
      lock.unlock();
      // An exception that left the thread's function would end the whole program.
      try {
        write();
      } catch (const std::exception& error) {
        Log::Error("A write behind the frame failed: {}", error.what());
      }
      // What the write holds is let go of before the lock is taken, which a frame that hands over a write waits for.
      write = nullptr;
      lock.lock();
      _isWriting = false;
      // Finish and Run wait on the same condition, so all waiters are woken and each checks its
      // own.
      _changed.notify_all();
    }
  }

  // Each thread has its own copy; it becomes true only in the thread that executes Run.
  static inline thread_local bool isOwnThread = false;

  std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<std::function<void()>> _waiting;
  bool _isWriting = false;
  bool _isEnding = false;
  std::thread _thread;
};

// Before a change made on any other thread than the disk's own.
void WaitForWritesBefore() {
  if (WritesBehind* writes = Singletons::Find<WritesBehind>()) writes->Finish();
}

// ENOTDIR counts too: if "a" is a file, nothing can exist at "a/b".
bool MeansAbsent(int cause) {
  return cause == ENOENT || cause == ENOTDIR;
}

// A bare name such as "notes.txt" has an empty parent, which cannot be opened; "." names the same
// folder.
fs::path FolderOf(const fs::path& path) {
  return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// A file or folder that is open for as long as this lives.
class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags, Access access = Access::Usual) : _path(path) {
    const mode_t mode = access == Access::OwnerOnly ? 0600 : 0666;
    // O_CLOEXEC keeps the descriptor from being inherited by programs that are started meanwhile.
    _descriptor = Attempt(DiskOperation::Open, path, [&] { return open(path.c_str(), flags | O_CLOEXEC, mode); });
    if (_descriptor < 0) Fail("open", path);
  }
  // Runs only after a constructor that succeeded, so the descriptor is valid here.
  ~OpenFile() { close(_descriptor); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  std::string ReadAll() const {
    // The extra byte leaves room for the read that finds the end: 5000 bytes fill a buffer of
    // 5001, the next read gives 0, and no resize is needed. The size is only a first guess, as the
    // file may grow meanwhile.
    std::string content(std::max<size_t>(Size(_path) + 1, SmallestReadBuffer), '\0');
    size_t filled = 0;
    while (true) {
      if (filled == content.size()) content.resize(filled * 2);
      const auto readMore = [&] { return read(_descriptor, content.data() + filled, content.size() - filled); };
      const ssize_t count = Attempt(DiskOperation::Read, _path, readMore);
      if (count < 0) Fail("read", _path);
      if (count == 0) break;
      filled += size_t(count);
    }
    content.resize(filled);
    return content;
  }

  // The gate is asked once for the whole content. When it refuses, 5 of 10 bytes are written and
  // then ENOSPC is thrown, like a disk that fills up midway.
  void Write(std::string_view content) const {
    const bool allowed = IsAllowed(DiskOperation::Write, _path);
    if (!allowed) content = content.substr(0, content.size() / 2);
    while (!content.empty()) {
      const ssize_t count = write(_descriptor, content.data(), content.size());
      if (count < 0 && errno != EINTR) Fail("write", _path);
      // One write may take only part of the content, so the loop goes on with the rest. After
      // EINTR nothing is removed and the same bytes are tried again.
      if (count > 0) content.remove_prefix(size_t(count));
    }
    if (!allowed) Fail("write", _path, ENOSPC);
  }

  void Flush() const {
    // EINVAL: this file system has nothing to flush.
    const int result = Attempt(DiskOperation::Flush, _path, [&] { return fsync(_descriptor); });
    if (result < 0 && errno != EINVAL) Fail("flush", _path);
  }

  // The mode given to open counts only for a file that is new.
  void KeepToOwner() const {
    if (fchmod(_descriptor, S_IRUSR | S_IWUSR) < 0) Fail("protect", _path);
  }

 private:
  fs::path _path;
  int _descriptor = -1;
};

// A new or renamed entry belongs to the folder, so flushing the file alone does not make its name
// last through a power cut.
void FlushFolderOf(const fs::path& path) {
  OpenFile(FolderOf(path), O_RDONLY | O_DIRECTORY).Flush();
}

int TryRemove(const fs::path& path) {
  return Attempt(DiskOperation::Remove, path, [&] { return std::remove(path.c_str()); });
}

}  // namespace

// stat follows links, so a link whose target is missing counts as absent.
bool Exists(const fs::path& path) {
  struct stat status{};
  return stat(path.c_str(), &status) == 0 || !MeansAbsent(errno);
}

bool IsFile(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool IsFolder(const fs::path& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

uint64_t Size(const fs::path& path) {
  std::error_code error;
  const uint64_t size = fs::file_size(path, error);
  return error ? 0 : size;
}

std::optional<uint64_t> FreeSpace(const fs::path& path) {
  std::error_code error;
  const fs::space_info space = fs::space(path, error);
  return error ? std::nullopt : std::optional<uint64_t>(space.available);
}

std::optional<std::string> Read(const fs::path& path) {
  if (!Exists(path)) return std::nullopt;
  return OpenFile(path, O_RDONLY).ReadAll();
}

void WriteAtomically(const fs::path& path, std::string_view content, Access access) {
  WaitForWritesBefore();
  MakeFolders(FolderOf(path));
  // The suffix is added to the whole name, so "save.txt" is written as "save.txt.new" in the same
  // folder, where a rename can replace the target in one step.
  const fs::path unfinished = fs::path(path).concat(UnfinishedSuffix);
  try {
    WriteInPlace(unfinished, content, access);
    Rename(unfinished, path);
  } catch (const UnflushedFolderError&) {
    // Renamed already: there is nothing left to take away.
    throw;
  } catch (const FileError&) {
    // TryRemove does not throw, so a failed clean-up cannot take the place of the error that is
    // passed on.
    TryRemove(unfinished);
    throw;
  }
}

void WriteInPlace(const fs::path& path, std::string_view content, Access access) {
  WaitForWritesBefore();
  const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC, access);
  // Before the content is written, so that an existing file with wider rights never shows the new
  // bytes to others.
  if (access == Access::OwnerOnly) file.KeepToOwner();
  file.Write(content);
  // WriteAtomically renames next; without this flush a power cut could leave the new name on
  // content that never reached the disk.
  file.Flush();
}

void Append(const fs::path& path, std::string_view content) {
  OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).Write(content);
}

void Rename(const fs::path& from, const fs::path& to) {
  WaitForWritesBefore();
  // The gate is asked about the destination, while the error names the source.
  if (Attempt(DiskOperation::Rename, to, [&] { return std::rename(from.c_str(), to.c_str()); }) < 0) {
    Fail("rename", from);
  }
  try {
    FlushFolderOf(to);
  } catch (const FileError& error) {
    throw UnflushedFolderError(
        error.code(), fmt::format("cannot flush the folder after renaming {} to {}", from.string(), to.string()));
  }
}

void Copy(const fs::path& from, const fs::path& to) {
  WaitForWritesBefore();
  WriteAtomically(to, OpenFile(from, O_RDONLY).ReadAll());
}

fs::path SetAside(const fs::path& path) {
  WaitForWritesBefore();
  // Tries ".unreadable-1", then ".unreadable-2" and so on, so files set aside earlier are kept.
  for (int number = 1;; ++number) {
    fs::path aside = fs::path(path).concat(fmt::format(".unreadable-{}", number));
    std::error_code ignored;
    if (fs::exists(aside, ignored)) continue;
    Rename(path, aside);
    return aside;
  }
}

bool Remove(const fs::path& path) {
  WaitForWritesBefore();
  if (TryRemove(path) == 0) return true;
  if (!MeansAbsent(errno)) Fail("remove", path);
  return false;
}

void RemoveTree(const fs::path& path) {
  WaitForWritesBefore();
  std::error_code ignored;
  // symlink_status does not follow links: a link to a folder is removed itself, and the folder it
  // points to keeps its content.
  if (fs::is_directory(fs::symlink_status(path, ignored))) {
    for (const fs::path& entry : List(path))
      RemoveTree(entry);
  }
  Remove(path);
}

// Climbs to the first folder that exists and makes the missing ones on the way back. With "a"
// there, "a/b/c" makes "a/b" and then "a/b/c", flushing the parent after each.
void MakeFolders(const fs::path& path) {
  WaitForWritesBefore();
  // The empty path ends the climb of a relative path, since the parent of "a" is "".
  if (path.empty() || IsFolder(path)) return;
  if (path.has_relative_path()) MakeFolders(path.parent_path());
  if (Attempt(DiskOperation::MakeFolder, path, [&] { return mkdir(path.c_str(), 0777); }) < 0) {
    // Kept at once, because IsFolder makes system calls that may change errno. If the folder is
    // there after all, perhaps made by another thread, the failure does not matter.
    const int cause = errno;
    if (!IsFolder(path)) Fail("make the folder", path, cause);
  }
  FlushFolderOf(path);
}

std::vector<fs::path> List(const fs::path& folder) {
  if (!Exists(folder)) return {};
  if (!IsAllowed(DiskOperation::List, folder)) Fail("list", folder);
  std::vector<fs::path> entries;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    entries.push_back(entry->path());
  }
  // An error also ends the loop, so it is checked before returning: a partial list is never given
  // as a whole one.
  if (error) Fail("list", folder, error.value());
  std::ranges::sort(entries);
  return entries;
}

void WriteBehind(std::function<void()> write) {
  const DiskGate* gate = Singletons::Find<DiskGate>();
  // With a gate the write runs at once on the caller's thread, after those queued before it, and
  // its exception reaches the caller instead of the log.
  if (gate && gate->Allows) {
    WaitForWritesBefore();
    return write();
  }
  Singletons::Get<WritesBehind>().Add(std::move(write));
}

void FinishWritesBehind() {
  WaitForWritesBefore();
}

}  // namespace sprout::Files
