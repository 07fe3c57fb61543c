#include "framework/saves/SaveHandlers.h"

#include "engine/core/Log.h"
#include "engine/system/Files.h"
#include "framework/utility/FileHelper.h"

namespace sprout {
namespace {

// A file of the backup handler, and those beside it.
struct BackedUpFile {
  BackedUpFile(const std::string& path, const std::string& name) : Main(path + "/" + name) {}

  const std::string Main;
  const std::string Temp = Main + std::string(SaveHandlerBackupFileStream::TempSuffix);
  const std::string Backup = Main + std::string(SaveHandlerBackupFileStream::BackupSuffix);
  const std::string BackupTemp = Main + std::string(SaveHandlerBackupFileStream::BackupTempSuffix);
};

bool HasContent(const std::string& file) {
  return Files::Size(file) > 0;
}

void RotateBackup(const BackedUpFile& file) {
  Files::Remove(file.BackupTemp);
  const SaveBytes previous = Files::Read(file.Main);
  if (!previous || previous->empty()) return;
  Files::WriteInPlace(file.BackupTemp, *previous);
  Files::Rename(file.BackupTemp, file.Backup);
}

// A step whose rename worked and whose folder's flush failed has done its part: the last step flushes the same folder.
template <class Step>
void StepOn(const std::string& main, const Step& step) {
  try {
    step();
  } catch (const UnflushedFolderError& error) {
    // In place, and flushed with the rest.
    Log::Info("[SaveHandlerBackupFileStream] 存档文件夹未能刷新，随写入的最后一步再刷新：{}\n{}", main, error.what());
  }
}

void RemoveIfPossible(const std::string& file) {
  try {
    Files::Remove(file);
  } catch (const FileError&) {
    // The failure that led here is logged already, and the next write replaces the file.
  }
}

SaveBytes TryRead(const std::string& file) {
  try {
    SaveBytes bytes = Files::Read(file);
    if (bytes && !bytes->empty()) return bytes;
  } catch (const FileError& error) {
    Log::Warning("[SaveHandlerBackupFileStream] 读取存档失败，尝试备用文件：{}\n{}", file, error.what());
  }
  return std::nullopt;
}

void Restore(const std::string& main, std::string_view bytes) {
  try {
    // What could not be read just now may be newer than `bytes`, and readable another time.
    if (HasContent(main)) Files::SetAside(main);
    Files::WriteAtomically(main, bytes);
  } catch (const FileError& error) {
    Log::Warning("[SaveHandlerBackupFileStream] 恢复主存档失败：{}\n{}", main, error.what());
  }
}

}  // namespace

bool SaveHandlerFileStream::WriteData(const std::string& path, const std::string& name, const SaveBytes& bytes) {
  if (bytes) FileHelper::WriteFile(path, name, *bytes);
  return bytes.has_value();
}

SaveBytes SaveHandlerFileStream::ReadData(const std::string& path, const std::string& name) {
  return FileHelper::ReadFile(path, name);
}

bool SaveHandlerFileStream::HasPath(const std::string& path, const std::string& name) {
  return FileHelper::CheckPath(path + "/" + name);
}

bool SaveHandlerBackupFileStream::WriteData(const std::string& path, const std::string& name, const SaveBytes& bytes) {
  if (!bytes) return false;
  const BackedUpFile file(path, name);
  const bool isTempTheNewestCopy = !HasContent(file.Main) && HasContent(file.Temp);
  try {
    // Reading falls back on this file, so it must never be seen half written.
    StepOn(file.Main, [&] { Files::WriteAtomically(file.Temp, *bytes); });
    StepOn(file.Main, [&] { RotateBackup(file); });
    Files::Rename(file.Temp, file.Main);
    return true;
  } catch (const UnflushedFolderError& error) {
    // The new content is the file now, and nothing must be undone for it: the caller writes it again later.
    Log::Error("[SaveHandlerBackupFileStream] 写入存档失败：{}\n{}", file.Main, error.what());
    throw;
  } catch (const FileError& error) {
    Log::Error("[SaveHandlerBackupFileStream] 写入存档失败：{}\n{}", file.Main, error.what());
  }
  if (!isTempTheNewestCopy) RemoveIfPossible(file.Temp);
  RemoveIfPossible(file.BackupTemp);
  return false;
}

SaveBytes SaveHandlerBackupFileStream::ReadData(const std::string& path, const std::string& name) {
  const BackedUpFile file(path, name);
  if (SaveBytes bytes = TryRead(file.Main)) return bytes;
  SaveBytes bytes = TryRead(file.Temp);
  if (!bytes) bytes = TryRead(file.Backup);
  if (bytes) Restore(file.Main, *bytes);
  return bytes;
}

bool SaveHandlerBackupFileStream::HasPath(const std::string& path, const std::string& name) {
  const BackedUpFile file(path, name);
  return Files::Exists(file.Main) || Files::Exists(file.Temp) || Files::Exists(file.Backup);
}

}  // namespace sprout
