#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/system/Files.h"

namespace sprout {

struct IllustratedSaveData;

// The catalogue's file, of which each user has one, under the device-local id.
class IllustratedMessagePackStorage {
 public:
  static constexpr const char* FolderName = "illustrated_save";

  static std::filesystem::path GetSaveDirectoryPath();
  static std::filesystem::path GetFilePath(const std::string& userId);
  static bool HasSave(const std::string& userId);
  // Replaces the file in one step, so that it holds the old catalogue or the new, and says which; a failure is logged.
  static WriteOutcome Save(const std::string& userId, const IllustratedSaveData* saveData);
  // Null for an empty user id and a missing, empty or unreadable file. An unreadable file is set aside.
  static std::shared_ptr<IllustratedSaveData> Load(const std::string& userId);
  static void Delete(const std::string& userId);

  // The file's bytes, and back. Decode throws MessagePackError for what it cannot read.
  static std::string Encode(const IllustratedSaveData& saveData);
  static std::shared_ptr<IllustratedSaveData> Decode(std::string_view bytes);
};

}  // namespace sprout
