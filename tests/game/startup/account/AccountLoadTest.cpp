/*
 * Damages, removes or blocks an account's save files and checks which copy the next launch loads,
 * what it reports and which refused files it keeps. The fixture puts a different sum of gold in
 * the main file, its backup and the Last copy, so the sum after a load names the file it came
 * from. Relaunch stops just short of the load, where a test can arrange disk failures or a broken
 * service; the first call to Account::Instance() then loads. The last two tests check migration
 * steps and the shortening of report text on their own.
 */
#include <map>

#include "collection/room/CollectionRoomPendingIncomeData.h"
#include "engine/system/Files.h"
#include "game/startup/account/AccountRecords.h"
#include "game/startup/account/AccountSaveCrashReporter.h"
#include "game/startup/account/AccountSaveLoadDiagnostics.h"
#include "game/startup/account/AccountVersions.h"
#include "game/startup/assets/AssetManager.h"
#include "game/startup/assets/DefaultPackage.h"
#include "game/startup/assets/GameConstConfig.h"
#include "game/startup/saves/AccountSaveConfigs.h"
#include "platform/crash/CrashReportService.h"
#include "support/Accounts.h"
#include "support/DiskFailure.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The sums differ from each other and from the 0 of a new account, so the gold alone tells which
// file was used.
constexpr int64_t GoldInMain = 300;
constexpr int64_t GoldInBackup = 200;
constexpr int64_t GoldInLast = 100;

struct RecordedReports : CrashReportService {
  void SetUserId(const std::string&) override {}
  void SetCustomKey(const std::string& key, const std::string& value) override { Keys[key] = value; }
  void ReportHandledError(const std::string& name, const std::string& message, const std::string&) override {
    if (IsBroken) throw std::runtime_error("no service");
    Names.push_back(name);
    LastMessage = message;
  }

  bool IsBroken = false;
  std::map<std::string, std::string> Keys;
  std::vector<std::string> Names;
  std::string LastMessage;
};

// A player whose game document has another sum of gold in each of its files.
class AccountLoadTest : public EngineTest {
 protected:
  AccountLoadTest() {
    const Ref<Account> account = LoadAccount();
    // The order fills the files from the oldest copy up. 100 is saved, and the logout leaves it in
    // the Last copy; saving 200 and then 300 puts 300 in the main file and 200 in its .bak.
    for (const int64_t gold : {GoldInLast, GoldInBackup, GoldInMain}) {
      account->AccountGameData->Currency.Write(gold);
      account->ForceSave(SaveData::Game);
      if (gold == GoldInLast) account->SetLogout();
    }
    id = account->LocalId();
    game = SaveManager::Instance()->PathOf(SaveData::Game, id);
    gameLast = SaveManager::Instance()->PathOf(SaveData::Game, id + "Last");
    system = SaveManager::Instance()->PathOf(SaveData::System, id);
    for (const auto& entry : fs::recursive_directory_iterator(DataFolder())) {
      if (entry.is_regular_file()) _files[entry.path()] = *Files::Read(entry.path());
    }
  }

  // Starts again as far as the point at which the account would be loaded.
  void Relaunch() {
    // The recorder is replaced at each launch, so its names and keys belong to this start alone.
    // It has to be in place before the account loads, because the load is what reports.
    Restart();
    reports = std::make_shared<RecordedReports>();
    Singletons::Put<CrashReportService>(reports);
    UseShippedPackage();
    GameConstConfig::Instance();
    SetAccountSaveConfigs();
  }

  int64_t GoldAfterRelaunch() {
    Relaunch();
    return Account::Instance()->AccountGameData->GoldCurrency();
  }

  void RestoreFiles() {
    // The running game quits first; an account that still had changes to write could otherwise put
    // them over the restored files.
    Restart();
    fs::remove_all(DataFolder());
    for (const auto& [path, bytes] : _files) {
      fs::create_directories(path.parent_path());
      Files::Append(path, bytes);
    }
  }

  std::vector<std::string> ContentsSetAside() const {
    std::vector<std::string> contents;
    for (const fs::path& path : Files::List(fs::path(game).parent_path())) {
      // Only the beginning of the extension is compared, so a name with something added after it
      // still counts.
      if (path.extension().string().starts_with(".unreadable")) contents.push_back(*Files::Read(path));
    }
    return contents;
  }

  std::string id;
  std::string game;
  std::string gameLast;
  std::string system;
  std::shared_ptr<RecordedReports> reports;

 private:
  std::map<fs::path, std::string> _files;
};

TEST_F(AccountLoadTest, SoundSavesLoadWithNoReport) {
  EXPECT_EQ(GoldAfterRelaunch(), GoldInMain);
  EXPECT_THAT(reports->Names, ElementsAre());
  EXPECT_THAT(ContentsSetAside(), ElementsAre());
}

TEST_F(AccountLoadTest, DamageFallsBackFileByFileAndEveryDamagedFileIsKept) {
  const struct {
    std::string Path;
    int64_t Gold;
    std::vector<std::string> Reports;
  } steps[] = {
      {game, GoldInBackup, {"AccountSaveRecoveredFromBackupFile"}},
      {game + ".tmp", GoldInBackup, {"AccountSaveRecoveredFromBackupFile"}},
      {game + ".bak", GoldInLast, {"AccountSaveLoadedFromLastBackup"}},
      {gameLast, 0, {"AccountSaveRecoveredFromBackupFile", "AccountSaveLoadedFromLastBackup"}},
      {gameLast + ".bak", 0, {"AccountSaveLoadFailed"}},
  };
  ExpectWarning("[AccountSaveCrashReporter]");
  ExpectWarning("Reason=GameLoadNullWithExistingSave");
  std::map<std::string, std::string> damage;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.Path);
    RestoreFiles();
    // Damage adds up over the steps: the third has the main file, .tmp and .bak all torn and falls
    // back to the 100. The right side is evaluated before the new key is inserted, so the main
    // file gets the number 0 and .tmp the number 1, and each damaged file can be told from the
    // others.
    damage[step.Path] = "{\xff\x01 torn " + std::to_string(damage.size());
    std::vector<std::string> damaged;
    for (const auto& [path, bytes] : damage) {
      Files::WriteAtomically(path, bytes);
      damaged.push_back(bytes);
    }
    EXPECT_EQ(GoldAfterRelaunch(), step.Gold);
    // The second load of a start, at login.
    Account::Instance()->SetLogout();
    EXPECT_EQ(Account::Instance()->AccountGameData->GoldCurrency(), step.Gold);
    // Checked after both loads, so the second one may neither repeat a report nor set a file aside
    // twice.
    EXPECT_EQ(reports->Names, step.Reports);
    EXPECT_THAT(ContentsSetAside(), testing::UnorderedElementsAreArray(damaged));
  }
  EXPECT_THAT(reports->LastMessage, HasSubstr("reason=DeserializeException"));
  // The invalid byte \xff is shown as the replacement character and the control byte \x01 as a
  // space, which with the space before "torn" makes two.
  EXPECT_THAT(reports->LastMessage, HasSubstr("rawPrefix={\uFFFD  torn 0\n"));
  EXPECT_EQ(reports->Keys["AccountSaveIssueTime"], "2026-03-02T02:00:00.0000000Z");
}

TEST_F(AccountLoadTest, AnEmptyMainFileIsSimplyReplacedEvenIfTheReportFails) {
  Files::WriteAtomically(game, "");
  Relaunch();
  // The recorder exists only after Relaunch, and it must be broken before the load makes its
  // report.
  reports->IsBroken = true;
  ExpectWarning("reason=EmptyFile");
  ExpectWarning("上报失败：no service");
  EXPECT_EQ(Account::Instance()->AccountGameData->GoldCurrency(), GoldInBackup);
  // An empty file has no content worth keeping, so nothing is set aside.
  EXPECT_THAT(ContentsSetAside(), ElementsAre());
}

TEST_F(AccountLoadTest, ASystemDocumentWithoutItsAdCounterIsRefused) {
  Files::WriteAtomically(system, R"({"SaveVersion":6,"BGMValue":1})");
  Files::WriteAtomically(system + ".bak", "{}");
  ExpectWarning("businessInvalid=AccountSystemData.IsNull");
  EXPECT_EQ(GoldAfterRelaunch(), GoldInMain);
  // The refused document parses and says 1; the 0.25 shows that nothing of it was taken over.
  EXPECT_EQ(Account::Instance()->AccountSystemData->BGMValue, 0.25f);
  EXPECT_THAT(reports->Names, ElementsAre("AccountSaveLoadedFromLastBackup"));
  EXPECT_EQ(ContentsSetAside().size(), 2u);
}

TEST_F(AccountLoadTest, ATableIsNotWrittenUntilItsRefusedFileIsOutOfTheWay) {
  Files::WriteAtomically(game, "torn");
  Relaunch();
  // Renames are refused for the main file and for the names that begin with its path, so the torn
  // file cannot be moved out of the way. A write now would destroy its bytes: the flush has to
  // return false without trying, which is why no failed write is logged.
  Singletons::Get<DiskGate>().Allows = [&](DiskOperation operation, const fs::path& path) {
    return operation != DiskOperation::Rename || !path.string().starts_with(game);
  };
  ExpectWarning("AccountSaveRecoveredFromBackupFile");
  ExpectError("暂不写入该存档");
  const Ref<Account> account = Account::Instance();
  EXPECT_FALSE(account->FlushIfDirty());
  EXPECT_EQ(CountLogged("写入存档失败"), 0);
  EXPECT_EQ(Files::Read(game), "torn");

  Singletons::Get<DiskGate>().Allows = [](DiskOperation, const fs::path&) { return true; };
  EXPECT_TRUE(account->FlushIfDirty());
  EXPECT_THAT(ContentsSetAside(), ElementsAre("torn"));
  // The flush has written the recovered document as the new main file, so the backup's 200 now
  // loads from there.
  EXPECT_EQ(GoldAfterRelaunch(), GoldInBackup);
}

TEST_F(AccountLoadTest, NoFailureOfTheDiskDuringALoadLosesTheNewestSave) {
  ExpectError("");
  ExpectWarning("");
  const std::string newest = *Files::Read(game);
  for (const DiskFailure::Kind kind : {DiskFailure::Once, DiskFailure::Crash}) {
    // Each pass fails the next disk operation of the load: the first, then the second, and so on.
    // The loop has no fixed bound and ends when a load finishes before the chosen operation is
    // reached.
    for (int operation = 1;; ++operation) {
      SCOPED_TRACE(fmt::format("kind {}, operation {}", int(kind), operation));
      RestoreFiles();
      Relaunch();
      DiskFailure failure(operation, kind);
      Guarded("the load", [] { Account::Instance(); });
      if (!failure.HasStruck()) break;
      // The disk has to work again before the second launch, which shows what the failed load left
      // behind.
      failure.End();

      const int64_t gold = GoldAfterRelaunch();
      EXPECT_EQ(Account::Instance()->LocalId(), id);
      if (gold == GoldInMain) continue;
      // Only a main file that failed to read once, on a disk that went on working, gives way to its backup.
      EXPECT_EQ(kind, DiskFailure::Once);
      EXPECT_EQ(gold, GoldInBackup);
      EXPECT_THAT(ContentsSetAside(), Contains(newest));
    }
  }
}

TEST_F(AccountLoadTest, NoSaveIsWrittenBeforeTheIdThatNamesIt) {
  Restart();
  fs::remove_all(DataFolder());
  Relaunch();
  // Writes directly in the data folder are refused, which stops the preferences with the id, while
  // writes in deeper folders stay allowed. The missing save is therefore the account's own
  // restraint.
  Singletons::Get<DiskGate>().Allows = [&](DiskOperation operation, const fs::path& path) {
    return operation != DiskOperation::Write || path.parent_path() != DataFolder();
  };
  ExpectError("preferences were not saved");
  const Ref<Account> account = Account::Instance();
  account->SetLogout();
  EXPECT_FALSE(SaveManager::Instance()->HasSave(SaveData::Game, account->LocalId()));
  Singletons::Get<DiskGate>().Allows = [](DiskOperation, const fs::path&) { return true; };
  EXPECT_TRUE(account->FlushIfDirty());
  EXPECT_TRUE(SaveManager::Instance()->HasSave(SaveData::Game, account->LocalId()));
}

TEST_F(AccountLoadTest, PreferencesThatAreDamagedOrGoneDoNotCostTheAccount) {
  ExpectWarning("cannot be read");
  Files::WriteAtomically(DataFolder() / "preferences.txt", "text LOCALUS");
  // A new account would show 0, so the 300 proves that the old id was found without readable
  // preferences.
  EXPECT_EQ(GoldAfterRelaunch(), GoldInMain);
  Restart();
  Files::Remove(DataFolder() / "preferences.txt");
  EXPECT_EQ(GoldAfterRelaunch(), GoldInMain);
}

TEST_F(AccountLoadTest, ClearingOldSavesSparesAFileThatCouldNotBeSetAside) {
  Files::WriteAtomically(game, R"({"SaveVersion":5})");
  Files::WriteAtomically(system, "torn");
  Relaunch();
  Singletons::Get<DiskGate>().Allows = [&](DiskOperation operation, const fs::path& path) {
    // Version 5 in the game file calls for clearing the old saves, while the torn system file
    // cannot be renamed. The clearing must leave its bytes where they are.
    return operation != DiskOperation::Rename || !path.string().starts_with(system);
  };
  ExpectWarning("[AccountSaveCrashReporter]");
  ExpectError("暂不写入该存档");
  EXPECT_EQ(Account::Instance()->AccountGameData->GoldCurrency(), 0);
  EXPECT_EQ(Files::Read(system), "torn");
}

TEST_F(AccountLoadTest, ASaveBelowVersionSixClearsEverything) {
  SaveDataController::Instance()->SetUserID(id);
  CollectionRoomPendingIncomePersistentData().Save();
  Account::Instance()->AccountSystemData->HasPlayedCG = true;
  Account::Instance()->ForceSave(SaveData::System);
  // The old file is put down after the forced save, since a forced write of the system document
  // may write the game document first.
  Files::WriteAtomically(game, R"({"SaveVersion":4,"Currency":{"_value":9},"AFKActiveTimer":{"_duration":60}})");
  ExpectWarning("clearReason=GameVersionRequestedClear:before=4,after=6\nGameMain:\n");
  EXPECT_EQ(GoldAfterRelaunch(), 0);
  EXPECT_THAT(reports->Names, ElementsAre("AccountSaveUnexpectedClear"));
  EXPECT_FALSE(Account::Instance()->AccountSystemData->HasPlayedCG);
  // The backups have to go too, or a later fallback could bring the cleared account back.
  EXPECT_FALSE(Files::Exists(game + ".bak") || Files::Exists(gameLast + ".bak"));
  EXPECT_FALSE(CollectionRoomPendingIncomePersistentData().Load());

  // The cleared account was saved at the current version, so the next launch has nothing to clear
  // or report.
  GoldAfterRelaunch();
  EXPECT_THAT(reports->Names, ElementsAre());
}

TEST_F(AccountLoadTest, ANewerSaveIsUsedAsItIsWithWhatItLacksFilledIn) {
  // SignInData is null and the other records are absent; both kinds of gap must be filled without
  // lowering the version to 6.
  Files::WriteAtomically(game, R"({"SaveVersion":7,"Currency":{"_value":9},"SignInData":null})");
  EXPECT_EQ(GoldAfterRelaunch(), 9);
  const AccountGameData& document = *Account::Instance()->AccountGameData;
  EXPECT_EQ(document.SaveVersion, 7);
  EXPECT_TRUE(document.CurHangUpLevelCount && document.SignInData && document.QuestsPackageData);
}

using SaveMigratorTest = EngineTest;

TEST_F(SaveMigratorTest, RunsTheStepsInOrderAndPassesOverAMissingOne) {
  SaveMigrator<std::string> migrator(4);
  // Steps may be registered in any order. From version 1, step 1 adds "b", the missing step 2
  // gives a warning, and step 3 adds "d", which reaches version 4 with "bd". Step 0 lies below the
  // start and does not run, and a second call finds nothing left to do.
  migrator.Step(3, [](std::string& text) { text += "d"; }).Step(1, [](std::string& text) { text += "b"; });
  migrator.Step(0, [](std::string& text) { text += "a"; });
  std::string text;
  int version = 1;
  ExpectWarning("缺少迁移步骤 v2 → v3");
  EXPECT_TRUE(migrator.Migrate(text, version));
  EXPECT_FALSE(migrator.Migrate(text, version));
  EXPECT_EQ(text, "bd");
  EXPECT_EQ(version, 4);
}

TEST(AccountSaveCrashReporterTest, MasksAndTrims) {
  using Reporter = AccountSaveCrashReporter;
  EXPECT_EQ(Reporter::MaskToken(""), "null");
  EXPECT_EQ(Reporter::MaskToken("abcdefgh"), "abcdefgh");
  // Nine characters are the first length to be masked: the first and last four stay, and the "e"
  // is hidden.
  EXPECT_EQ(Reporter::MaskToken("abcdefghi"), "abcd...fghi");
  EXPECT_EQ(Reporter::Trim("存档文件", 4), "存档文件");
  // The limit counts characters, not bytes: these four take twelve bytes in UTF-8 and still pass a
  // limit of 4 untrimmed.
  EXPECT_EQ(Reporter::Trim("存档文件", 2), "存档\n...[trimmed]");
}

}  // namespace
}  // namespace sprout
