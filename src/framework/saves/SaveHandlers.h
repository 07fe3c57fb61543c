#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sprout {

// The content of a file, or nothing.
using SaveBytes = std::optional<std::string>;

// Keeps bytes under a name in a folder, which is given without a slash at its end.
class ISaveHandler {
 public:
  virtual ~ISaveHandler() = default;

  virtual void Init() {}
  // Whether they are on the disk now. Given nothing, it writes nothing.
  virtual bool WriteData(const std::string& path, const std::string& name, const SaveBytes& bytes) = 0;
  virtual SaveBytes ReadData(const std::string& path, const std::string& name) = 0;
  virtual bool HasPath(const std::string& path, const std::string& name) = 0;
  virtual void Dispose() {}
};

// One file, replaced in one step. Its failures reach the caller as FileError.
class SaveHandlerFileStream : public ISaveHandler {
 public:
  bool WriteData(const std::string& path, const std::string& name, const SaveBytes& bytes) override;
  SaveBytes ReadData(const std::string& path, const std::string& name) override;
  bool HasPath(const std::string& path, const std::string& name) override;
};

// Keeps the previous content beside the file, and falls back on what an interrupted write left. It logs its failures
// and throws none but UnflushedFolderError, from a write whose new content is in place though its folder could not be
// flushed. It does not look at the content: an empty file counts as absent, and garbage as good.
class SaveHandlerBackupFileStream : public ISaveHandler {
 public:
  // The new content, whole, before it replaces the file.
  static constexpr std::string_view TempSuffix = ".tmp";
  static constexpr std::string_view BackupSuffix = ".bak";
  // The backup while it is being made.
  static constexpr std::string_view BackupTempSuffix = ".bak.tmp";

  bool WriteData(const std::string& path, const std::string& name, const SaveBytes& bytes) override;
  // From the file, or else the new content, or else the backup. Either of those is copied back to the file.
  SaveBytes ReadData(const std::string& path, const std::string& name) override;
  bool HasPath(const std::string& path, const std::string& name) override;
};

}  // namespace sprout
