#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/system/Files.h"

namespace sprout {

struct CollectionRoomSaveData;

// The collection room's file, of which each user has one, under the device-local id.
class CollectionRoomMessagePackStorage {
 public:
  static constexpr const char* SaveDirectoryName = "collection_room_main_save";
  static constexpr const char* SaveFilePrefix = "CollectionRoomMain_";
  static constexpr const char* SaveFileExtension = ".mpac";

  static std::filesystem::path GetSaveDirectoryPath();
  static std::filesystem::path GetFilePath(const std::string& userId);
  static bool HasSave(const std::string& userId);
  // Replaces the file in one step, so that it holds the old room or the new, and says which; a failure is logged.
  static WriteOutcome Save(const std::string& userId, const CollectionRoomSaveData* mainData);
  // Null for a missing, empty or unreadable file. An unreadable file is set aside, and nothing is written where it was
  // until it has been.
  static std::shared_ptr<CollectionRoomSaveData> Load(const std::string& userId);
  static void Delete(const std::string& userId);

  // The file's bytes, and back. Decode throws MessagePackError for what it cannot read.
  static std::string Encode(const CollectionRoomSaveData& mainData);
  static std::shared_ptr<CollectionRoomSaveData> Decode(std::string_view bytes);
};

}  // namespace sprout
