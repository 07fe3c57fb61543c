#pragma once

#include <string>

#include "game/startup/saves/SaveDataController.h"

// The bases of records that store themselves. T is the deriving class, and its FIELDS are what is stored. Choose the
// user first, with SaveDataController::SetUserID.
namespace sprout {

// Renaming a class that relies on this loses what it has stored.
template <class T>
std::string DefaultSaveKey() {
  return std::string("sprout::").append(TypeName<T>());
}

// A record with a file of its own.
template <class T>
class SinglePersistentData : public ISaveData {
 public:
  void Delete() final { SaveDataController::Instance()->DeleteData(*this); }
  std::string SaveKey() const override { return DefaultSaveKey<T>(); }
  void Save() override { SaveDataController::Instance()->SaveData(static_cast<const T&>(*this)); }
  bool Load() override { return SaveDataController::Instance()->LoadInto(static_cast<T&>(*this)); }
};

// A record in the file of the group that its GroupKey names.
template <class T>
class GroupPersistentData : public ISaveGroup {
 public:
  void Save() override { SaveDataController::Instance()->SaveDataToGroup(static_cast<const T&>(*this)); }
  bool Load() override { return SaveDataController::Instance()->LoadDataFromGroup(static_cast<T&>(*this)); }
  void Delete() override { SaveDataController::Instance()->DeleteGroupData(*this); }
  std::string SaveKey() const override { return DefaultSaveKey<T>(); }
};

}  // namespace sprout
