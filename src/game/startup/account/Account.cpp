#include "game/startup/account/Account.h"

#include <algorithm>
#include <vector>

#include "collection/room/CollectionRoomMessagePackStorage.h"
#include "collection/room/CollectionRoomOfflineIncomeService.h"
#include "collection/room/CollectionRoomPendingIncomeData.h"
#include "collection/room/CollectionRoomSaveGateway.h"
#include "cultivation/strategy/catalogue/IllustratedMessagePackStorage.h"
#include "cultivation/strategy/catalogue/IllustratedSaveGateway.h"
#include "engine/core/Singletons.h"
#include "engine/host/Application.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "engine/system/Random.h"
#include "engine/system/WritesBehind.h"
#include "framework/loop/GameUpdateMgr.h"
#include "framework/saves/SaveManager.h"
#include "game/startup/GameManager.h"
#include "game/startup/boot/BeginStaticPanel.h"
#include "home/heat/HeatEngineData.h"
#include "story/quests/QuestsPackage.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/UIPanel.h"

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
  if (kind == SaveData::Game) return WriteGameAndWhatFollows();
  if (!_dirtyGame) return WriteNow(kind);
  // Nor does the system document go ahead of changes to the game's: their write takes it along, or it waits.
  _dirtySystem = true;
  return WriteGameAndWhatFollows() && !_dirtySystem;
}

bool Account::WriteBeside(std::string file, std::function<WriteOutcome()> write) {
  const WriteOutcome outcome = write();
  HearWrite(file, outcome == WriteOutcome::Written);
  if (outcome == WriteOutcome::Written) {
    // What was owed is on the disk now, as it stands.
    _owed.erase(file);
    return true;
  }
  // One kept to follow the game document still waits for it.
  _owed[std::move(file)].Write = std::move(write);
  return outcome == WriteOutcome::Unflushed;
}

bool Account::ForceSaveFollowedBy(std::string file, std::function<WriteOutcome()> write) {
  FollowNextGameWrite(std::move(file), std::move(write));
  return ForceSave(SaveData::Game);
}

void Account::FollowNextGameWrite(std::string file, std::function<WriteOutcome()> write) {
  _owed.insert_or_assign(std::move(file), OwedWrite{std::move(write), /*FollowsTheGame=*/true});
}

bool Account::WriteNow(SaveData kind) {
  const WriteOutcome outcome = WriteDocument(kind, LocalId());
  // In place but with its folder unflushed, it is written again at the next write point, which flushes the folder.
  Dirty(kind) = outcome != WriteOutcome::Written;
  HearWrite(kind == SaveData::Game ? GameDocumentFile : SystemDocumentFile, outcome == WriteOutcome::Written);
  return outcome != WriteOutcome::Failed;
}

bool Account::WriteGameAndWhatFollows() {
  WriteOwed(/*thoseThatFollowTheGame=*/false);
  const bool isWritten = WriteNow(SaveData::Game);
  // What a claim marks in the system document (a cooldown, a finished guide), or in a file of its own, must not reach
  // the disk before what it paid: until the game document is written, they wait.
  if (!isWritten) return false;
  if (_dirtySystem) WriteNow(SaveData::System);
  WriteOwed(/*thoseThatFollowTheGame=*/true);
  FlushPreferences();
  return true;
}

void Account::WriteOwed(bool thoseThatFollowTheGame) {
  for (auto owed = _owed.begin(); owed != _owed.end();) {
    if (owed->second.FollowsTheGame != thoseThatFollowTheGame) {
      ++owed;
      continue;
    }
    const WriteOutcome outcome = owed->second.Write();
    HearWrite(owed->first, outcome == WriteOutcome::Written);
    // One whose write fails, or leaves its folder unflushed, is tried again at the next write point.
    owed = outcome == WriteOutcome::Written ? _owed.erase(owed) : std::next(owed);
  }
}

void Account::FlushPreferences() {
  Preferences* preferences = Singletons::Find<Preferences>();
  if (preferences && preferences->HasFailedToWrite()) HearWrite(PreferencesFile, preferences->Flush());
}

bool Account::FlushIfDirty() {
  TakeWritesBehind();
  if (_dirtyGame) {
    WriteGameAndWhatFollows();
  } else {
    WriteOwed(/*thoseThatFollowTheGame=*/false);
    FlushPreferences();
  }
  // A system document whose changes wait for the game's stays dirty.
  if (_dirtySystem && !_dirtyGame) WriteNow(SaveData::System);
  const Preferences* preferences = Singletons::Find<Preferences>();
  return !_dirtyGame && !_dirtySystem && _owed.empty() && !(preferences && preferences->HasFailedToWrite());
}

void Account::WriteBehind(SaveData kind) {
  if (kind != SaveData::Game && kind != SaveData::System) return;
  if (kind == SaveData::System) {
    // Skipped on the disk's thread should a write of the game document behind it have failed.
    if (!_dirtyGame) {
      WriteOneBehind(kind, _unwrittenGame);
      return;
    }
    // The game document's changes go first, and take it along.
    _dirtySystem = true;
  }
  if (!WriteOneBehind(SaveData::Game)) {
    HearGameWrite(false);
    return;
  }
  // The disk's thread writes them in order, so the game's flag holds the answer of the write just before.
  if (IsDirty(SaveData::System)) WriteOneBehind(SaveData::System, _unwrittenGame);
}

bool Account::WriteOneBehind(SaveData kind, std::shared_ptr<const std::atomic<bool>> unlessUnwritten) {
  const std::string& table = LocalId();
  if (!CanWrite(kind, table)) {
    Dirty(kind) = true;
    return false;
  }
  Dirty(kind) = false;
  const auto unwritten = kind == SaveData::Game ? _unwrittenGame : _unwrittenSystem;
  const auto heard = kind == SaveData::Game ? _gameBehind : nullptr;
  const auto written = [unwritten, heard](bool isWritten) {
    *unwritten = !isWritten;
    if (!heard) return;
    // A failure after a write that worked, both since the last frame, starts a stretch of its own.
    BehindOutcome last = heard->load();
    BehindOutcome next = BehindOutcome::Written;
    do {
      const bool isAfterAWrite = last == BehindOutcome::Written || last == BehindOutcome::WrittenThenFailed;
      if (!isWritten) next = isAfterAWrite ? BehindOutcome::WrittenThenFailed : BehindOutcome::Failed;
    } while (!heard->compare_exchange_weak(last, next));
  };
  std::function<bool()> mayWrite;
  if (unlessUnwritten) mayWrite = [unlessUnwritten] { return !*unlessUnwritten; };
  SaveControl<SaveData>& store = *SaveManager::Instance();
  if (kind == SaveData::Game && AccountGameData) store.SaveBehind(kind, *AccountGameData, table, written, mayWrite);
  if (kind == SaveData::System && AccountSystemData) {
    store.SaveBehind(kind, *AccountSystemData, table, written, mayWrite);
  }
  return true;
}

void Account::TakeWritesBehind() {
  Files::FinishWritesBehind();
  for (const SaveData kind : {SaveData::Game, SaveData::System}) {
    if (UnwrittenBehind(kind).exchange(false)) Dirty(kind) = true;
  }
  HearWritesBehind();
}

void Account::HearWritesBehind() {
  const BehindOutcome behind = _gameBehind->exchange(BehindOutcome::None);
  if (behind == BehindOutcome::WrittenThenFailed) HearGameWrite(true);
  if (behind != BehindOutcome::None) HearGameWrite(behind == BehindOutcome::Written);
}

void Account::HearWrite(std::string_view file, bool isWritten) {
  const auto unwritten = _unwrittenFiles.find(file);
  if (isWritten) {
    if (unwritten != _unwrittenFiles.end()) _unwrittenFiles.erase(unwritten);
    // Once everything is written, the stretch is over, and a notice not shown yet would tell what is no longer so.
    if (_unwrittenFiles.empty()) _isUnwrittenNoticeDue = false;
    return;
  }
  // The first failure after everything was written begins a stretch, and is told; the others in it are not.
  if (_unwrittenFiles.empty()) _isUnwrittenNoticeDue = true;
  if (unwritten == _unwrittenFiles.end()) _unwrittenFiles.emplace(file);
}

// Not at the write itself, which may be a quit's, or the middle of a claim.
void Account::TellUnwritten() {
  HearWritesBehind();
  // The preferences are written at the end of the frame in which they change, and say whether that failed.
  if (const Preferences* preferences = Singletons::Find<Preferences>()) {
    HearWrite(PreferencesFile, !preferences->HasFailedToWrite());
  }
  if (!_isUnwrittenNoticeDue || !UIManager::HasInstance()) return;
  // Before the screens are loaded, and in tests with none, the notice waits for them.
  SW_Controller& views = *UIManager::Instance();
  if (!views.HasViewTable(UIPanel::PropTipPanel)) return;
  // The banner plays for two seconds, and told unseen it would be told for good: it waits for the player.
  if (!CanPlayerSeeBanner()) return;
  _isUnwrittenNoticeDue = false;
  // On the banner's second line, so that a screen's own word on the same failure (the room's refusal) stays in view;
  // kept there through the gains that would cut the banner short, since it is told only once.
  UIManagerExtend::OpenProp2Tip(UnwrittenNotice, /*isKept=*/true);
}

bool Account::CanPlayerSeeBanner() {
  // The frames go on in the background, and the boot screen, which also shows the start-up's loading, lies over every
  // view.
  if (Application::Get().IsPaused() || BeginStaticPanel::Exists()) return false;
  // So does a screen of its own (one that takes the focus) on a higher layer than the banner's: the ad that plays, and
  // the mask while one comes. The other screens, the loading screens between scenes among them, lie beneath it.
  const SW_Controller& views = *UIManager::Instance();
  // Made at start-up with the screens.
  const Ref<SW_AbstractView> banner = views.GetView(UIPanel::PropTipPanel);
  if (!banner) return true;
  return std::ranges::none_of(views.OpenViews(), [&](const Ref<SW_AbstractView>& view) {
    return view->HasFocusView() && view->PanelLayer() > banner->PanelLayer();
  });
}

void Account::OnCreateMge() {
  // The notice of a write behind that failed on the disk's thread comes on the next frame, whatever the player does.
  GameUpdateMgr::Instance()->AddUpdater({this, &Account::TellUnwritten});
  SetLogout();
}

bool Account::CanWrite(SaveData kind, const std::string& table) {
  // A save whose id is not on the disk could never be found again.
  if (!_isLocalIdOnDisk) _isLocalIdOnDisk = Preferences::Get().Flush();
  return _isLocalIdOnDisk && _refusedFiles.SetAside(SaveManager::Instance()->PathOf(kind, table));
}

WriteOutcome Account::WriteDocument(SaveData kind, const std::string& table) {
  if (!CanWrite(kind, table)) return WriteOutcome::Failed;
  SaveControl<SaveData>& store = *SaveManager::Instance();
  try {
    const bool isWritten =
        kind == SaveData::Game ? store.Save(kind, AccountGameData, table) : store.Save(kind, AccountSystemData, table);
    return isWritten ? WriteOutcome::Written : WriteOutcome::Failed;
  } catch (const UnflushedFolderError&) {
    // Logged by the handler.
    return WriteOutcome::Unflushed;
  }
}

void Account::SettleCountdowns() const {
  std::vector<const OfflineTimeHandler*> countdowns{
      AccountSystemData->PowerAdTimeHandler.get(),   AccountSystemData->GoldAdTimeHandler.get(),
      AccountSystemData->GoldClaimTimeHandler.get(), AccountSystemData->HeatTimeHandler.get(),
      AccountGameData->AFKActiveTimer.get(),         AccountGameData->PlantV3ProtocolAutoSkipTimer.get(),
  };
  if (const QuestsPackage* quests = AccountGameData->QuestsPackageData.get()) {
    for (const auto& quest : quests->AppendQuestIds)
      countdowns.push_back(quest ? quest->ExpirationTimer.get() : nullptr);
    for (const QuestsPackage::QuestMap* live : {&quests->SystemQuests, &quests->CyclicQuests, &quests->UrgentQuests}) {
      for (const auto& quest : live->Values)
        countdowns.push_back(quest ? quest->ExpirationTimer.get() : nullptr);
    }
  }
  for (const OfflineTimeHandler* countdown : countdowns) {
    if (countdown) countdown->RemainingTime();
  }
  HeatEngineData* heat = AccountGameData->HeatEngineData.get();
  if (heat && heat->InCooldown) OfflineTimeHandler::SecondsSince(heat->CooldownStartTimestamp);
}

void Account::OfflineControl(TimeSpan offlineTimeSpan) {
  SettleCountdowns();
  // Before the income: a freshness that a clock ahead started begins again now, and earns nothing of the absence.
  CollectionRoomSaveGateway::SettleFreshness();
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
