/*
 * Stores records under tables named by the user ID followed by the record's key. Reads go through
 * ReadDocument, which notes a table it cannot use in _refused; SaveData and DeleteData set such a
 * file aside before they touch it. Loaded groups stay in _saveGroups, so saving one member writes
 * the whole group from that copy.
 */
#include "game/startup/saves/SaveDataController.h"

#include "engine/system/Files.h"

namespace sprout {
namespace {

void SetAside(const std::string& file) {
  Log::Warning("[SaveDataController] 无法读取的记录已另存为：{}", Files::SetAside(file).string());
}

}  // namespace

SaveDataController::SaveDataController() {
  // Failing here leaves no manager behind that lacks its configuration.
  SaveManager::Instance();
}

void SaveDataController::OnCreateMge() {
  SetConfig(SaveConfig::CreateConfig("", true).SetSerializer(std::make_shared<SaveSerializerJsonEncrypt>()));
}

void SaveDataController::SetConfig(SaveConfig config) {
  SaveManager::Instance()->SetConfig(Kind, std::move(config));
}

// The groups are cached by group key alone, so one kept from the last user would be saved into the
// new user's file. Entries in _refused already contain the user ID and may stay.
void SaveDataController::SetUserID(std::string userID) {
  _userID = std::move(userID);
  _saveGroups.clear();
}

bool SaveDataController::HasSave(const ISaveData& record) const {
  return SaveManager::Instance()->HasSave(Kind, _userID + record.SaveKey());
}

void SaveDataController::DeleteData(const ISaveData& record) {
  const std::string table = _userID + record.SaveKey();
  SetAsideIfRefused(table);
  if (HasSave(record)) SaveManager::Instance()->DeleteSave(Kind, table);
}

bool SaveDataController::ReadDocument(const std::string& saveKey,
                                      const std::function<void(const std::shared_ptr<JsonObject>&)>& use) {
  const std::string table = _userID + saveKey;
  if (!SaveManager::Instance()->HasSave(Kind, table)) return false;
  try {
    if (const auto document = SaveManager::Instance()->Load<JsonObject>(Kind, table)) {
      // `{}` reads as null: nothing is stored, and nothing is wrong with the file.
      const bool hasContent = document->Count() > 0;
      if (hasContent) use(document);
      // Reached only if `use` did not throw, so a table that reads well again loses its earlier
      // refusal.
      _refused.erase(table);
      return hasContent;
    }
  } catch (const DataException& error) {
    Log::Error("[SaveDataController] 记录无法读取：{}\n{}", saveKey, error.what());
  }
  // A null document ends here as well as a thrown one. The table is noted before the attempt, so
  // if setting aside fails, the next save or delete tries again first.
  _refused.insert(table);
  Guarded("setting a record aside", [&] { SetAsideIfRefused(table); });
  return false;
}

void SaveDataController::SetAsideIfRefused(const std::string& table) {
  if (!_refused.contains(table)) return;
  const std::string file = SaveManager::Instance()->PathOf(Kind, table);
  if (Files::Exists(file)) SetAside(file);
  _refused.erase(table);
}

bool SaveDataController::LoadGroup(SaveGroup& group) {
  return ReadDocument(group.SaveKey(), [&](const std::shared_ptr<JsonObject>& document) {
    // Read into a separate group, so a refusal leaves the caller's as it was. Only the members are
    // taken over; the key stays the one asked for.
    const std::shared_ptr<SaveGroup> stored = document->Deserialization<SaveGroup>();
    if (!stored->IsWhole()) throw DataException("The group's keys and members do not pair up");
    group._saveDataArray = std::move(stored->_saveDataArray);
  });
}

std::shared_ptr<SaveGroup> SaveDataController::CheckSaveGroup(const std::string& groupKey) {
  std::shared_ptr<SaveGroup>& group = _saveGroups[groupKey];
  if (!group) {
    group = std::make_shared<SaveGroup>();
    group->_saveKey = groupKey;
    // The result is not needed: with no usable file the group stays empty, and is cached all the
    // same.
    LoadGroup(*group);
  }
  return group;
}

void SaveDataController::RefuseMember(const ISaveGroup& member, const DataException& error) {
  Log::Error("[SaveDataController] 记录无法读取：{}\n{}", member.SaveKey(), error.what());
  const std::string table = _userID + member.GroupKey();
  try {
    // The other members still need the file, so a copy of it is what is set aside.
    const std::string file = SaveManager::Instance()->PathOf(Kind, table);
    // The hash of the member's key keeps copies for different members of one file apart.
    const std::string copy = fmt::format("{}.{}", file, TextHash(member.SaveKey()));
    Files::Copy(file, copy);
    SetAside(copy);
    // Must follow the copy, since it rewrites the group's file without the member.
    DeleteGroupData(member);
  } catch (const FileError&) {
    Log::Exception("setting a record aside", std::current_exception());
    // The next save of this group then sets the whole file aside first.
    _refused.insert(table);
  }
}

void SaveDataController::DeleteGroupData(const ISaveGroup& groupPersistentData) {
  const auto loaded = _saveGroups.find(groupPersistentData.GroupKey());
  if (loaded == _saveGroups.end()) return;
  loaded->second->DeleteData(groupPersistentData);
  SaveData(*loaded->second);
}

}  // namespace sprout
