/*
 * Reads, writes and deletes the catalogue file of a given user id. Save turns the catalogue into
 * records, packs them and replaces the file, and Load goes the opposite way. They share a set of
 * paths whose files could not be read: Load adds to it, Save writes nothing while such a file is
 * still in the way, and Delete takes the path out again. These three catch FileError and log it,
 * so callers learn of a failed load or save from the returned value.
 */
#include "cultivation/strategy/catalogue/IllustratedMessagePackStorage.h"

#include "cultivation/strategy/catalogue/IllustratedMessagePackData.h"
#include "cultivation/strategy/catalogue/IllustratedSaveData.h"
#include "engine/core/Log.h"
#include "engine/core/Singletons.h"
#include "engine/host/Application.h"
#include "engine/system/Files.h"
#include "framework/msgpack/MessagePack.h"
#include "framework/saves/UnreadableFiles.h"

namespace sprout {

namespace {

// The unreadable catalogues that could not be moved aside yet.
struct RefusedCatalogueFiles {
  UnreadableFiles Set{"[IllustratedMessagePackStorage]"};
};

// Load, Save and Delete have to use the same set. With separate ones, Save would not know which
// files Load had refused.
UnreadableFiles& Refused() {
  return Singletons::Get<RefusedCatalogueFiles>().Set;
}

}  // namespace

std::filesystem::path IllustratedMessagePackStorage::GetSaveDirectoryPath() {
  return Application::Get().DataFolder() / FolderName;
}

std::filesystem::path IllustratedMessagePackStorage::GetFilePath(const std::string& userId) {
  // The id "u42" gives "Illustrated_u42.mpac".
  return GetSaveDirectoryPath() / ("Illustrated_" + userId + ".mpac");
}

bool IllustratedMessagePackStorage::HasSave(const std::string& userId) {
  return !userId.empty() && Files::IsFile(GetFilePath(userId));
}

std::string IllustratedMessagePackStorage::Encode(const IllustratedSaveData& saveData) {
  return MessagePack::Pack(IllustratedMessagePackMapper::BuildSnapshot(&saveData));
}

std::shared_ptr<IllustratedSaveData> IllustratedMessagePackStorage::Decode(std::string_view bytes) {
  const auto file = MessagePack::Unpack<IllustratedMessagePackSaveData>(bytes);
  // Restore does not return null, so a file that unpacks gives a catalogue even when it holds no
  // entries.
  return IllustratedMessagePackMapper::Restore(&file);
}

WriteOutcome IllustratedMessagePackStorage::Save(const std::string& userId, const IllustratedSaveData* saveData) {
  if (userId.empty()) {
    Log::Error("[IllustratedMessagePackStorage] Save failed: userId is null or empty.");
    return WriteOutcome::Failed;
  }
  if (!saveData) {
    Log::Error("[IllustratedMessagePackStorage] Save failed: saveData is null.");
    return WriteOutcome::Failed;
  }
  const std::filesystem::path path = GetFilePath(userId);
  // Checked before anything is written, because the write would replace a file that Load could not
  // read and that may still hold the player's catalogue.
  if (Refused().IsInTheWay(path)) {
    Log::Error("[IllustratedMessagePackStorage] Save failed: {} cannot be read and is still in the way.",
               path.string());
    return WriteOutcome::Failed;
  }
  try {
    Files::WriteAtomically(path, Encode(*saveData));
    return WriteOutcome::Written;
  } catch (const UnflushedFolderError& error) {
    // The new content is already in place and only the flush of the folder failed. Unflushed lets
    // the caller tell this from Failed, where the new content was not put in place.
    Log::Error("[IllustratedMessagePackStorage] Save failed after the file was replaced: {}\n{}", path.string(),
               error.what());
    return WriteOutcome::Unflushed;
  } catch (const FileError& error) {
    Log::Error("[IllustratedMessagePackStorage] Save failed: {}\n{}", path.string(), error.what());
    return WriteOutcome::Failed;
  }
}

std::shared_ptr<IllustratedSaveData> IllustratedMessagePackStorage::Load(const std::string& userId) {
  if (userId.empty()) return nullptr;
  const std::filesystem::path path = GetFilePath(userId);
  std::optional<std::string> bytes;
  try {
    bytes = Files::Read(path);
  } catch (const FileError& error) {
    // It may be sound: keep it, and write nothing over it until it can be moved aside.
    Log::Error("[IllustratedMessagePackStorage] Load failed: {}\n{}", path.string(), error.what());
    Refused().Refuse(path);
    return nullptr;
  }
  // No value means there is no file, as for a new user, so nothing is logged.
  if (!bytes) return nullptr;
  if (bytes->empty()) {
    // An empty file has no content to preserve. Unlike an undecodable one it is not refused, so
    // the next Save may replace it.
    Log::Warning("[IllustratedMessagePackStorage] Empty save file: {}", path.string());
    return nullptr;
  }
  try {
    return Decode(*bytes);
  } catch (const std::exception& error) {
    // The handler takes any std::exception, not just MessagePackError, so an error while mapping
    // the records also counts as an unreadable file and protects it from the next Save.
    Log::Error("[IllustratedMessagePackStorage] Load failed: {}\n{}", path.string(), error.what());
    Refused().Refuse(path);
    return nullptr;
  }
}

void IllustratedMessagePackStorage::Delete(const std::string& userId) {
  if (userId.empty()) return;
  const std::filesystem::path path = GetFilePath(userId);
  try {
    Files::Remove(path);
    // Reached only when Remove did not throw. After a failed removal a refused path stays refused.
    Refused().Forget(path);
  } catch (const FileError& error) {
    Log::Error("[IllustratedMessagePackStorage] Delete failed: {}\n{}", path.string(), error.what());
  }
}

}  // namespace sprout
