#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "framework/saves/SaveManager.h"
#include "framework/singletons/MgrBase.h"
#include "game/startup/saves/SaveGroup.h"

namespace sprout {

// Stores the small records of one user at a time, alone or in groups. A file that cannot be read or understood counts
// as absent, and is set aside under a new name; until that has worked, saving over it throws.
class SaveDataController : public MgrBase<SaveDataController> {
 public:
  // Throws as SaveManager::Instance does.
  SaveDataController();

  void SetConfig(SaveConfig config);
  // Forgets the groups that are loaded.
  void SetUserID(std::string userID);

  bool HasSave(const ISaveData& record) const;
  void DeleteData(const ISaveData& record);
  template <std::derived_from<ISaveData> T>
  bool SaveData(const T& record) {
    const std::string table = _userID + record.SaveKey();
    SetAsideIfRefused(table);
    return SaveManager::Instance()->Save(Kind, record, table);
  }

  // Each gives null, or false, when nothing usable is stored.
  std::shared_ptr<JsonObject> LoadData(const ISaveData& record) { return LoadData<JsonObject>(record.SaveKey()); }
  template <class T>
  std::shared_ptr<T> LoadData(const std::string& saveKey) {
    std::shared_ptr<T> value;
    ReadDocument(saveKey, [&](const std::shared_ptr<JsonObject>& document) {
      if constexpr (std::same_as<T, JsonObject>) {
        value = document;
      } else {
        value = document->Deserialization<T>();
      }
    });
    return value;
  }
  template <std::derived_from<ISaveData> T>
  bool LoadInto(T& record) {
    return ReadDocument(record.SaveKey(), [&](const auto& document) { SaveGroup::CopyWhole(*document, record); });
  }
  bool LoadGroup(SaveGroup& group);

  // Reads the group's file unless the group is loaded.
  std::shared_ptr<SaveGroup> CheckSaveGroup(const std::string& groupKey);
  template <std::derived_from<ISaveGroup> T>
  bool SaveDataToGroup(const T& saveGroup) {
    const std::shared_ptr<SaveGroup> group = CheckSaveGroup(saveGroup.GroupKey());
    group->SaveData(saveGroup);
    return SaveData(*group);
  }
  // Reads the group's file afresh.
  template <std::derived_from<ISaveGroup> T>
  bool LoadDataFromGroup(T& saveGroup) {
    _saveGroups.erase(saveGroup.GroupKey());
    try {
      return CheckSaveGroup(saveGroup.GroupKey())->LoadData(saveGroup.SaveKey(), saveGroup);
    } catch (const DataException& error) {
      RefuseMember(saveGroup, error);
      return false;
    }
  }
  // A group that is not loaded is left alone.
  void DeleteGroupData(const ISaveGroup& groupPersistentData);

 protected:
  void OnCreateMge() override;

 private:
  static constexpr sprout::SaveData Kind = sprout::SaveData::PersistentData;

  // Whether `use` was given the stored document and took it. It refuses one by throwing DataException.
  bool ReadDocument(const std::string& saveKey, const std::function<void(const std::shared_ptr<JsonObject>&)>& use);
  void RefuseMember(const ISaveGroup& member, const DataException& error);
  void SetAsideIfRefused(const std::string& table);

  std::map<std::string, std::shared_ptr<SaveGroup>> _saveGroups;
  std::string _userID;
  // The tables whose files are yet to be set aside.
  std::set<std::string> _refused;
};

}  // namespace sprout
