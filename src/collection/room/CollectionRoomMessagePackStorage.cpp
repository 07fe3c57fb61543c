/*
 * Keeps one collection room file per user, as positional MessagePack. Saving turns the room into a
 * serialization snapshot, packs it and writes the file atomically; loading takes the same steps
 * backwards. The two are tied by a shared set of refused paths: a file that Load could not read or
 * decode goes into it, and Save writes nothing there while that file is in the way.
 */
#include "collection/room/CollectionRoomMessagePackStorage.h"

#include <optional>

#include "collection/room/CollectionRoomSaveData.h"
#include "collection/room/CollectionRoomSerializationData.h"
#include "engine/core/Log.h"
#include "engine/core/Singletons.h"
#include "engine/host/Application.h"
#include "engine/system/Files.h"
#include "framework/msgpack/MessagePack.h"
#include "framework/saves/UnreadableFiles.h"

namespace sprout {

namespace {

// The unreadable rooms that could not be moved aside yet.
struct RefusedRoomFiles {
  UnreadableFiles Set{"[CollectionRoomMessagePackStorage]"};
};

// One set for the whole program: the storage methods are static, and a refusal made in Load has to
// be seen by later calls of Save and Delete.
UnreadableFiles& Refused() {
  return Singletons::Get<RefusedRoomFiles>().Set;
}

}  // namespace

std::filesystem::path CollectionRoomMessagePackStorage::GetSaveDirectoryPath() {
  return Application::Get().DataFolder() / SaveDirectoryName;
}

std::filesystem::path CollectionRoomMessagePackStorage::GetFilePath(const std::string& userId) {
  return GetSaveDirectoryPath() / (SaveFilePrefix + userId + SaveFileExtension);
}

// Tells only that a file is there. An empty or damaged one counts, though Load answers null for
// it.
bool CollectionRoomMessagePackStorage::HasSave(const std::string& userId) {
  return Files::IsFile(GetFilePath(userId));
}

std::string CollectionRoomMessagePackStorage::Encode(const CollectionRoomSaveData& mainData) {
  // Fields are stored by position, not by name, so Decode needs the same layout, and the order of
  // the fields is part of the file format.
  return MessagePack::Pack(CollectionRoomSerializationSnapshotBuilder::BuildMainDataSnapshot(&mainData),
                           MessagePack::Layout::Positional);
}

std::shared_ptr<CollectionRoomSaveData> CollectionRoomMessagePackStorage::Decode(std::string_view bytes) {
  const auto file = MessagePack::Unpack<CollectionRoomSerializationMainData>(bytes, MessagePack::Layout::Positional);
  return CollectionRoomSerializationSnapshotRestore::RestoreMainData(&file);
}

WriteOutcome CollectionRoomMessagePackStorage::Save(const std::string& userId, const CollectionRoomSaveData* mainData) {
  if (!mainData) {
    Log::Error("[CollectionRoomMessagePackStorage] 保存失败，mainData 不能为空。");
    return WriteOutcome::Failed;
  }
  const std::filesystem::path path = GetFilePath(userId);
  if (Refused().IsInTheWay(path)) {
    Log::Error("[CollectionRoomMessagePackStorage] 保存失败，无法读取的旧存档仍在原处：{}", path.string());
    return WriteOutcome::Failed;
  }
  try {
    // Encode finishes before the write starts, so a room that cannot be packed ends as Failed with
    // the old file untouched.
    Files::WriteAtomically(path, Encode(*mainData));
    return WriteOutcome::Written;
  } catch (const UnflushedFolderError& error) {
    Log::Error("[CollectionRoomMessagePackStorage] 保存失败于目录的刷新，新文件已就位：{}\n异常信息：{}", path.string(),
               error.what());
    // The new room is in place and only the flush of its folder failed, so this must not be
    // reported as if the old room were still there.
    return WriteOutcome::Unflushed;
  } catch (const std::exception& error) {
    Log::Error("[CollectionRoomMessagePackStorage] 保存失败，路径：{}\n异常信息：{}", path.string(), error.what());
    return WriteOutcome::Failed;
  }
}

std::shared_ptr<CollectionRoomSaveData> CollectionRoomMessagePackStorage::Load(const std::string& userId) {
  const std::filesystem::path path = GetFilePath(userId);
  std::optional<std::string> bytes;
  try {
    bytes = Files::Read(path);
  } catch (const FileError& error) {
    // It may be sound: keep it, and write nothing over it until it can be moved aside.
    Log::Error("[CollectionRoomMessagePackStorage] 读档失败，路径：{}\n异常信息：{}", path.string(), error.what());
    Refused().Refuse(path);
    return nullptr;
  }
  if (!bytes) return nullptr;
  // An empty file holds nothing worth keeping, so its path is not refused and the next save may
  // replace it.
  if (bytes->empty()) {
    Log::Warning("[CollectionRoomMessagePackStorage] 读取到空文件：{}", path.string());
    return nullptr;
  }
  try {
    return Decode(*bytes);
  } catch (const std::exception& error) {
    Log::Error("[CollectionRoomMessagePackStorage] 读档失败，路径：{}\n异常信息：{}", path.string(), error.what());
    Refused().Refuse(path);
    return nullptr;
  }
}

void CollectionRoomMessagePackStorage::Delete(const std::string& userId) {
  const std::filesystem::path path = GetFilePath(userId);
  try {
    Files::Remove(path);
    // Reached only when the removal worked; otherwise a refused path stays refused.
    Refused().Forget(path);
  } catch (const FileError& error) {
    Log::Error("[CollectionRoomMessagePackStorage] 删除失败，路径：{}\n异常信息：{}", path.string(), error.what());
  }
}

}  // namespace sprout
