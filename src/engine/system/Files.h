#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace sprout {

// What a file operation throws. Its text names the operation, the path and the cause.
class FileError : public std::system_error {
 public:
  using std::system_error::system_error;
};

// What a replacing write throws when the new content took the file's place but its folder could not be flushed after
// it: a read finds the new content, and so does the game after a kill, though a power cut may still take it back until
// the folder is flushed, as the next write into it does. Nothing that the new content holds is to be undone for it.
class UnflushedFolderError : public FileError {
 public:
  using FileError::FileError;
};

// How a write that replaces a whole file ended.
enum class WriteOutcome {
  // The file holds what it held.
  Failed,
  // The new content is in place, but the folder's flush failed (UnflushedFolderError): it is to be written again.
  Unflushed,
  Written,
};

enum class DiskOperation { Open, Read, Write, Flush, Rename, Remove, MakeFolder, List };

// While there is one among the Singletons, it is asked before every primitive disk operation. One that it refuses
// fails as on a broken disk; a refused write leaves half of its bytes behind.
struct DiskGate {
  std::function<bool(DiskOperation, const std::filesystem::path&)> Allows;
};

// The one way to the disk. Content is bytes in a std::string. Every failure is a FileError; any thread may call.
namespace Files {

enum class Access { Usual, OwnerOnly };

// Also true when the system will not tell, so that what cannot be reached is never taken for absent.
bool Exists(const std::filesystem::path& path);
bool IsFile(const std::filesystem::path& path);
bool IsFolder(const std::filesystem::path& path);
// 0 when there is no such file.
uint64_t Size(const std::filesystem::path& path);
// The bytes that may still be written to the drive of this path; nothing when the system will not tell.
std::optional<uint64_t> FreeSpace(const std::filesystem::path& path);

// Nothing when there is no such file.
std::optional<std::string> Read(const std::filesystem::path& path);

// Afterwards the file holds its old content or the new, whatever went wrong and whenever the power failed.
// Makes the folder if need be. UnflushedFolderError, as of Rename, says that the new content is in place.
void WriteAtomically(const std::filesystem::path& path, std::string_view content, Access access = Access::Usual);
// Truncates, writes and flushes, so a failure can tear the file: only for one that is renamed into place afterwards.
void WriteInPlace(const std::filesystem::path& path, std::string_view content, Access access = Access::Usual);
// Makes the file if need be, and does not wait for the disk.
void Append(const std::filesystem::path& path, std::string_view content);

// Replaces `to` in one step and flushes its folder; throws UnflushedFolderError when only the flush failed.
void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
// Replaces `to` atomically.
void Copy(const std::filesystem::path& from, const std::filesystem::path& to);
// Moves a file that cannot be understood out of harm's way, to a name that is not taken, and gives that name.
std::filesystem::path SetAside(const std::filesystem::path& path);

// A file or an empty folder. False when there was none.
bool Remove(const std::filesystem::path& path);
// A folder with all that is in it.
void RemoveTree(const std::filesystem::path& path);
void MakeFolders(const std::filesystem::path& path);
// What lies directly in the folder, sorted; nothing when there is no such folder.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder);

}  // namespace Files

}  // namespace sprout
