/*
 * Loads the user's game and system documents, trying the main table first and the Last table when
 * that fails. Each document found is migrated; if either is too old, both are dropped and started
 * anew, while one that merely cannot be read is replaced alone. Files that were refused on the way
 * gather in `_refusedFiles`, which must be set aside before anything is deleted. At the end both
 * documents are written to both tables, and only then does the account count as loaded.
 */
#include <optional>

#include "engine/core/Strings.h"
#include "engine/system/Files.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountSaveCrashReporter.h"
#include "game/startup/account/AccountSaveLoadDiagnostics.h"
#include "game/startup/account/AccountVersions.h"

namespace sprout {
namespace {

using Reporter = AccountSaveCrashReporter;

// What the two tables hold of one document.
template <class T>
struct StoredDocument {
  // LastLoad exists only after the main table has failed, so its result counts even when it is
  // null. MainLoad must be filled before this is called.
  std::shared_ptr<T> Data() const { return LastLoad ? LastLoad->Data : MainLoad->Data; }
  bool LoadedFromLast() const { return LastLoad && LastLoad->Success; }

  // True when either table has a save. It tells a new player, who has nothing to load, from one
  // whose save could not be loaded.
  bool HasExistingSave = false;
  std::optional<LoadResult<T>> MainLoad;
  // Tried only when the main table fails.
  std::optional<LoadResult<T>> LastLoad;
};

// What the versions of the stored documents call for.
struct VersionCheck {
  // One entry here, from either document, starts both anew. Entries in Unloadable are only logged,
  // and only when this list is empty.
  std::vector<std::string> ClearReasons;
  std::vector<std::string> Unloadable;
};

template <class... Results>
std::string BuildLoadReportDetail(const Results&... results) {
  // Puts each result on lines of its own, and an empty one as "loadResult=null". The fold needs at
  // least one argument to compile.
  return (((results ? results->ToReportString() : "loadResult=null") + "\n") + ...);
}

template <class T>
void ReportLoadDiagnostics(const StoredDocument<T>& stored, const std::string& table) {
  const std::string& kind = stored.MainLoad->SaveKind;
  // Recovery from a side file is reported for each table by itself, and can come together with the
  // fallback report below. A new player without any save causes no report.
  if (stored.MainLoad->UsedBackupFile()) {
    Reporter::ReportLoadRecovered(kind, table, table,
                                  "主存档使用底层备份文件恢复。\n" + stored.MainLoad->ToReportString());
  }
  if (stored.LastLoad && stored.LastLoad->UsedBackupFile()) {
    Reporter::ReportLoadRecovered(kind, table, table,
                                  "Last 业务备份使用底层备份文件恢复。\n" + stored.LastLoad->ToReportString());
  }
  const std::string detail = BuildLoadReportDetail(stored.MainLoad, stored.LastLoad);
  if (stored.LoadedFromLast()) {
    Reporter::ReportLoadFallback(kind, table, table, "主存档不可用，已使用 Last 业务备份。\n" + detail);
  } else if (stored.HasExistingSave && !stored.Data()) {
    Reporter::ReportLoadFailed(kind, table, table, "检测到存档文件存在，但主档和 Last 业务备份均无法装载。\n" + detail);
  }
}

template <class T>
StoredDocument<T> LoadDocument(SaveData kind, const std::string& table, RefusedFiles& refused,
                               const std::function<bool(const T&)>& isInvalid = {}, const std::string& reason = {}) {
  const std::string lastTable = Account::LastSaveToken(table);
  const bool hasLast = SaveManager::Instance()->HasSave(kind, lastTable);
  StoredDocument<T> stored;
  // Asked before the loads, because loading can set files aside or put a main file back and so
  // change the answer.
  stored.HasExistingSave = hasLast || SaveManager::Instance()->HasSave(kind, table);
  stored.MainLoad = AccountSaveLoadDiagnostics::Load<T>(kind, table, "Main", isInvalid, reason, refused);
  // Without a Last save LastLoad stays empty, and the failed main result stands.
  if (!stored.MainLoad->Success && hasLast) {
    stored.LastLoad = AccountSaveLoadDiagnostics::Load<T>(kind, lastTable, "Last", isInvalid, reason, refused);
  }
  ReportLoadDiagnostics(stored, table);
  return stored;
}

// Passed as the test for an invalid system document, so one without the counter is refused even
// though it parses.
bool LacksAdCounter(const AccountSystemData& data) {
  return !data.AdShowCount;
}

template <class Version, class T>
void CheckVersion(const StoredDocument<T>& stored, VersionCheck& check) {
  const std::string& kind = stored.MainLoad->SaveKind;
  const std::shared_ptr<T> data = stored.Data();
  if (!data) {
    // A document that cannot be read has no version to judge by, so it is never a reason to
    // delete.
    if (stored.HasExistingSave) check.Unloadable.push_back(kind + "LoadNullWithExistingSave");
    return;
  }
  // Taken before the migration, which may change SaveVersion in place; the reason then shows both
  // values.
  const int before = data->SaveVersion;
  bool shouldClearSave = false;
  Version::MigrateIfNeeded(*data, stored.HasExistingSave, shouldClearSave);
  if (!shouldClearSave) return;
  check.ClearReasons.push_back(kind +
                               fmt::format("VersionRequestedClear:before={0},after={1}", before, data->SaveVersion));
}

template <class T>
std::string VersionText(const StoredDocument<T>& stored) {
  return stored.Data() ? std::to_string(stored.Data()->SaveVersion) : "null";
}

void ClearIncompatibleSaves(const std::string& table, const StoredDocument<AccountGameData>& game,
                            const StoredDocument<AccountSystemData>& system, const std::string& reasons) {
  Log::Info("检测到删档测试期不兼容存档，已清理旧存档并创建新档。GameVersion={}, SystemVersion={}", VersionText(game),
            VersionText(system));
  const std::string detail =
      fmt::format("GameMain:\n{}GameLast:\n{}SystemMain:\n{}SystemLast:\n{}", BuildLoadReportDetail(game.MainLoad),
                  BuildLoadReportDetail(game.LastLoad), BuildLoadReportDetail(system.MainLoad),
                  BuildLoadReportDetail(system.LastLoad));
  Reporter::ReportUnexpectedClear(table, table, VersionText(game), VersionText(system), reasons, detail);
  // A failed deletion is only logged. LoadLocation still drops both documents and goes on with new
  // ones.
  try {
    Account::DeleteCurrentUserSaveData(table, table);
  } catch (const FileError& error) {
    Log::Error("[Account] 清理旧存档失败：{}", error.what());
  }
}

}  // namespace

void Account::LoadLocation() {
  // Stays false until the last line, so a load that is left by an exception does not pass for a
  // finished one.
  _isLoaded = false;
  _refusedFiles = {};
  // What waited on the documents that are dropped now goes with them. The files owed for themselves are the same user's
  // still, and stay owed.
  std::erase_if(_owed, [this](const auto& owed) {
    if (!owed.second.FollowsTheGame) return false;
    // Dropped, it is no longer unwritten either.
    HearWrite(owed.first, /*isWritten=*/true);
    return true;
  });
  const std::string table = LocalId();
  const auto game = LoadDocument<sprout::AccountGameData>(SaveData::Game, table, _refusedFiles);
  const auto system = LoadDocument<sprout::AccountSystemData>(SaveData::System, table, _refusedFiles, LacksAdCounter,
                                                              "AccountSystemData.IsNull");
  // Before the migration, whose steps may ask the account for them.
  AccountGameData = game.Data();
  // The members share their objects with `game` and `system`, so the migration in CheckVersion
  // changes the account's documents too.
  AccountSystemData = system.Data();

  VersionCheck check;
  CheckVersion<AccountGameDataVersion>(game, check);
  CheckVersion<AccountSystemDataVersion>(system, check);
  // A single reason is enough to replace both documents, even if the other one was current. If the
  // refused files cannot all be set aside, nothing is deleted, but the documents in memory are
  // replaced all the same.
  if (!check.ClearReasons.empty()) {
    // Only what is known to be too old may be deleted.
    if (_refusedFiles.SetAsideAll()) ClearIncompatibleSaves(table, game, system, Join(check.ClearReasons, "|"));
    AccountGameData = nullptr;
    AccountSystemData = nullptr;
  } else if (!check.Unloadable.empty()) {
    Log::Warning("检测到存档文件存在但无法装载，按解析失败处理：不执行删档测试期清理。Reason={}",
                 Join(check.Unloadable, "|"));
  }

  // Fills in whichever document is null, so the writes below have something to write for a new
  // player too. Both tables then receive the migrated state, the main one first.
  CompleteDocuments();
  TakeWritesBehind();
  WriteNow(SaveData::Game);
  WriteNow(SaveData::System);
  WriteDocument(SaveData::Game, LastSaveToken(table));
  WriteDocument(SaveData::System, LastSaveToken(table));
  _isLoaded = true;
}

void Account::CompleteDocuments() {
  if (!AccountGameData) AccountGameData = QJsonUtility::NewLikeDeserialize<sprout::AccountGameData>();
  if (!AccountSystemData) AccountSystemData = QJsonUtility::NewLikeDeserialize<sprout::AccountSystemData>();
  // A loaded document has been through CheckVersion already, so the migration steps must bear
  // being run twice. A new document gets its first migration here.
  AccountGameDataVersion::MigrateIfNeeded(*AccountGameData);
  // RefreshDailyState reads this counter without checking that it is there.
  AccountGameDataVersion::EnsureDailyCounter(*AccountGameData);
  AccountSystemDataVersion::MigrateIfNeeded(*AccountSystemData);
  RestoreRuntimeTimeStateAfterLoad();
}

}  // namespace sprout
