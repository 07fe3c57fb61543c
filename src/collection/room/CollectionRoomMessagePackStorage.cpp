#include "collection/room/CollectionRoomMessagePackStorage.h"

#include "collection/room/CollectionRoomSaveData.h"
#include "engine/core/NotBuilt.h"

namespace sprout {

std::filesystem::path CollectionRoomMessagePackStorage::GetSaveDirectoryPath() {
  NotBuilt();
  return {};
}

std::filesystem::path CollectionRoomMessagePackStorage::GetFilePath(const std::string& /*userId*/) {
  NotBuilt();
  return {};
}

bool CollectionRoomMessagePackStorage::HasSave(const std::string& /*userId*/) {
  NotBuilt();
  return false;
}

bool CollectionRoomMessagePackStorage::Save(const std::string& /*userId*/, const CollectionRoomSaveData* /*mainData*/) {
  NotBuilt();
  return false;
}

std::shared_ptr<CollectionRoomSaveData> CollectionRoomMessagePackStorage::Load(const std::string& /*userId*/) {
  NotBuilt();
  return nullptr;
}

void CollectionRoomMessagePackStorage::Delete(const std::string& /*userId*/) {
  NotBuilt();
}

std::string CollectionRoomMessagePackStorage::Encode(const CollectionRoomSaveData& /*mainData*/) {
  NotBuilt();
  return {};
}

std::shared_ptr<CollectionRoomSaveData> CollectionRoomMessagePackStorage::Decode(std::string_view /*bytes*/) {
  NotBuilt();
  return nullptr;
}

}  // namespace sprout
