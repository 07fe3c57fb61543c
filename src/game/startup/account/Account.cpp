#include "game/startup/account/Account.h"

#include "collection/room/CollectionRoomMessagePackStorage.h"
#include "collection/room/CollectionRoomOfflineIncomeService.h"
#include "collection/room/CollectionRoomPendingIncomeData.h"
#include "collection/room/CollectionRoomSaveGateway.h"
#include "cultivation/strategy/catalogue/IllustratedMessagePackStorage.h"
#include "cultivation/strategy/catalogue/IllustratedSaveGateway.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "engine/system/Random.h"
#include "engine/system/WritesBehind.h"
#include "framework/saves/SaveManager.h"
#include "game/startup/GameManager.h"

namespace sprout {
namespace {

constexpr std::string_view LocalUserIdKey = "LOCALUSERID";
constexpr std::string_view SaveTempSuffix = SaveHandlerBackupFileStream::TempSuffix;
constexpr std::string_view SaveBackupSuffix = SaveHandlerBackupFileStream::BackupSuffix;
constexpr std::string_view SaveBackupTempSuffix = SaveHandlerBackupFileStream::BackupTempSuffix;

}  // namespace

bool Account::IsLoaded() {
  return HasInstance() && Instance()->_isLoaded;
}

const std::string& Account::LocalId() {
  if (LocalUserID.empty()) LoadLocalUserID();
  return LocalUserID;
}

void Account::LoadLocalUserID() {
  Preferences& preferences = Preferences::Get();
  // A new id would cut the player off from the saves that the stored one names.
  if (!preferences.EnsureRead()) throw std::runtime_error("无法读取本地用户信息，请检查数据目录后重新启动游戏。");
  LocalUserID = preferences.GetString(LocalUserIdKey);
  if (!LocalUserID.empty()) return;
  LocalUserID = Random::Guid();
  preferences.SetString(std::string(LocalUserIdKey), LocalUserID);
  _isLocalIdOnDisk = false;
}

void Account::SetLogout() {
  Token.clear();
  LocalUserID.clear();
  LoginChannel = NoChannel;
  IsLogin = false;
  LoadLocation();
}

void Account::SetLogin(std::string token, int channel) {
  Token = std::move(token);
  LoginChannel = channel;
  IsLogin = true;
  LoadLocation();
}

void Account::Save(SaveData kind) {
  if (kind == SaveData::Game) _dirtyGame = true;
  if (kind == SaveData::System) _dirtySystem = true;
}

void Account::Save() {
  _dirtyGame = true;
  _dirtySystem = true;
}

bool Account::IsDirty(SaveData kind) const {
  const bool isBehind = kind == SaveData::Game ? *_unwrittenGame : *_unwrittenSystem;
  return isBehind || (kind == SaveData::Game && _dirtyGame) || (kind == SaveData::System && _dirtySystem);
}

bool Account::ForceSave(SaveData kind) {
  if (kind != SaveData::Game && kind != SaveData::System) return true;
  TakeWritesBehind();
  const bool isWritten = WriteNow(kind);
  // What a claim marks in the system document (a cooldown, a finished guide) follows what it paid, as at a pause.
  if (kind == SaveData::Game && isWritten && _dirtySystem) WriteNow(SaveData::System);
  return isWritten;
}

bool Account::WriteNow(SaveData kind) {
  const bool isWritten = WriteDocument(kind, LocalId());
  Dirty(kind) = !isWritten;
  return isWritten;
}

bool Account::FlushIfDirty() {
  TakeWritesBehind();
  if (_dirtyGame) ForceSave(SaveData::Game);
  if (_dirtySystem) ForceSave(SaveData::System);
  return !_dirtyGame && !_dirtySystem;
}

void Account::WriteBehind(SaveData kind) {
  if (kind != SaveData::Game && kind != SaveData::System) return;
  // The system document follows the game's, as ForceSave has it.
  if (WriteOneBehind(kind) && kind == SaveData::Game && IsDirty(SaveData::System)) WriteOneBehind(SaveData::System);
}

bool Account::WriteOneBehind(SaveData kind) {
  const std::string& table = LocalId();
  if (!CanWrite(kind, table)) {
    Dirty(kind) = true;
    return false;
  }
  Dirty(kind) = false;
  const auto unwritten = kind == SaveData::Game ? _unwrittenGame : _unwrittenSystem;
  const auto written = [unwritten](bool isWritten) { *unwritten = !isWritten; };
  SaveControl<SaveData>& store = *SaveManager::Instance();
  if (kind == SaveData::Game && AccountGameData) store.SaveBehind(kind, *AccountGameData, table, written);
  if (kind == SaveData::System && AccountSystemData) store.SaveBehind(kind, *AccountSystemData, table, written);
  return true;
}

void Account::TakeWritesBehind() {
  Files::FinishWritesBehind();
  for (const SaveData kind : {SaveData::Game, SaveData::System}) {
    if (UnwrittenBehind(kind).exchange(false)) Dirty(kind) = true;
  }
}

bool Account::CanWrite(SaveData kind, const std::string& table) {
  // A save whose id is not on the disk could never be found again.
  if (!_isLocalIdOnDisk) _isLocalIdOnDisk = Preferences::Get().Flush();
  return _isLocalIdOnDisk && _refusedFiles.SetAside(SaveManager::Instance()->PathOf(kind, table));
}

bool Account::WriteDocument(SaveData kind, const std::string& table) {
  if (!CanWrite(kind, table)) return false;
  SaveControl<SaveData>& store = *SaveManager::Instance();
  return kind == SaveData::Game ? store.Save(kind, AccountGameData, table) : store.Save(kind, AccountSystemData, table);
}

void Account::OfflineControl(TimeSpan offlineTimeSpan) {
  const Ref<CollectionRoomOfflineIncomeService> income = CollectionRoomOfflineIncomeService::Instance();
  if (offlineTimeSpan > TimeSpan()) income->SettleOfflineIncome(offlineTimeSpan);
  // Also after no absence: a game killed before the claim still has the income of the last one waiting.
  if (income->GetPendingIncome().HasReward()) income->RequestShowOfflineTipOnNextHomeFocus();
  GameManager::Instance()->HasCheckOffline = true;
  Save(SaveData::Game);
}

void Account::RestoreRuntimeTimeStateAfterLoad() {
  const int64_t time = GameManager::HasInstance() ? GameManager::Instance()->CurrentTime : 0;
  if (time <= 0) return;
  AccountSystemData->UpdateCurrentTime(time);
  AccountGameData->UpdateCurrentTime(time);
}

void Account::DeleteSaveWithBackupFiles(SaveData kind, const std::string& table) {
  SaveManager::Instance()->DeleteSave(kind, table);
  const std::string path = SaveManager::Instance()->PathOf(kind, table);
  for (const std::string_view suffix : {SaveTempSuffix, SaveBackupSuffix, SaveBackupTempSuffix}) {
    Files::Remove(path + std::string(suffix));
  }
}

void Account::DeleteCurrentUserSaveData(const std::string& saveToken, const std::string& localId) {
  for (const std::string& table : {saveToken, LastSaveToken(saveToken)}) {
    DeleteSaveWithBackupFiles(SaveData::Game, table);
    DeleteSaveWithBackupFiles(SaveData::System, table);
  }
  IllustratedMessagePackStorage::Delete(localId);
  CollectionRoomMessagePackStorage::Delete(localId);
  SaveDataController::Instance()->SetUserID(localId);
  CollectionRoomPendingIncomePersistentData().Delete();
  IllustratedSaveGateway::Reload();
  CollectionRoomSaveGateway::Reload();
}

}  // namespace sprout
