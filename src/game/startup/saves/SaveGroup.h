#pragma once

#include <memory>
#include <string>

#include "framework/json/QJsonUtility.h"

namespace sprout {

// A small record of the current user's that stores itself. A Save that fails throws FileError.
class ISaveData {
 public:
  virtual ~ISaveData() = default;

  virtual std::string SaveKey() const = 0;
  virtual void Save() = 0;
  // False, with the record unchanged, when nothing usable is stored.
  virtual bool Load() = 0;
  virtual void Delete() = 0;
};

// One that shares its file with others.
class ISaveGroup : public ISaveData {
 public:
  virtual std::string GroupKey() const = 0;
};

// The content of such a file: each member's JSON under its key.
class SaveGroup : public ISaveGroup {
 public:
  std::string SaveKey() const override { return _saveKey; }
  std::string GroupKey() const override { return _saveKey; }
  void Save() override;
  bool Load() override;
  // Like SaveData and DeleteData, it writes nothing.
  void Delete() override { _saveDataArray.Clear(); }

  template <class T>
  void SaveData(const T& record) {
    _saveDataArray.Set(record.SaveKey(), QJsonUtility::ToJsonObject(record));
  }
  // False when there is no such member. Throws DataException, with `target` unchanged, when it is no T.
  template <class T>
  bool LoadData(const std::string& saveKey, T& target) const {
    if (!_saveDataArray.ContainsKey(saveKey)) return false;
    // That of a record with nothing to save reads as null.
    if (const std::shared_ptr<JsonObject>& member = _saveDataArray[saveKey]) CopyWhole(*member, target);
    return true;
  }
  void DeleteData(const ISaveData& record) { _saveDataArray.Remove(record.SaveKey()); }

  // Whether every key has its value, which a damaged file need not give.
  bool IsWhole() const { return _saveDataArray.Keys.size() == _saveDataArray.Values.size(); }

  // Copies a document onto a record, all of it or, when that throws, none.
  template <class T>
  static void CopyWhole(const JsonObject& document, T& target) {
    document.Deserialization<T>();
    document.Deserialization(TypeOf<T>(), &target);
  }

 private:
  friend class SaveDataController;

  LiteDictionary<std::string, std::shared_ptr<JsonObject>> _saveDataArray;
  std::string _saveKey;

  FIELDS(SaveGroup, (_saveDataArray, KeepsNulls), _saveKey)
};

}  // namespace sprout
