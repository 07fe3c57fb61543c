#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/system/Files.h"
#include "framework/saves/SaveData.h"
#include "framework/singletons/MgrBase.h"
#include "game/startup/account/AccountGameData.h"
#include "game/startup/account/AccountSystemData.h"
#include "game/startup/account/RefusedFiles.h"

namespace sprout {

// Owns everything that the player has. Features change the documents in place and call Save. The documents are
// replaced at login, so nobody keeps a pointer into them.
//
// Making the account loads it, so the asset package and SetAccountSaveConfigs must come first.
class Account : public MgrBase<Account> {
 public:
  static constexpr std::string_view LastTable = "Last";
  static constexpr const char* DefaultUserName = "玩家";
  static constexpr int NoChannel = -1;

  // Whether a load has run to its end. Asking does not make the account.
  static bool IsLoaded();
  // The table that holds the documents as they were at the latest load.
  static std::string LastSaveToken(const std::string& table) { return table + std::string(LastTable); }
  // Both throw FileError.
  static void DeleteSaveWithBackupFiles(SaveData kind, const std::string& table);
  static void DeleteCurrentUserSaveData(const std::string& saveToken, const std::string& localId);

  // Names the saves, whoever is logged in, and is the device's id for services.
  const std::string& LocalId();
  const std::string& UserID() { return IsLogin ? Token : LocalId(); }
  // Makes one if none is stored. Throws std::runtime_error when the disk will not say whether one is.
  void LoadLocalUserID();

  // Both load the documents again, which drops what has not been written.
  void SetLogout();
  void SetLogin(std::string token, int channel);
  // Reads each document from the best file there is, or makes it, and writes it to both tables.
  void LoadLocation();

  // These only mark documents as dirty.
  void Save(SaveData kind);
  void Save();
  bool IsDirty(SaveData kind) const;
  // These write, and answer whether the game document's new content is in place: nothing is to be undone then, also
  // when the flush of its folder failed, after which it stays dirty so that the next write point writes it again. A
  // document that could not be written stays dirty. Once the game document is written, ForceSave writes the system
  // document too when it has changes, as a pause does, so that a claim marked there reaches the disk with what it
  // paid, and after it the files that wait on it; the answer is still the game document's. Asked for the system
  // document while the game's has changes, it writes the game's first. While the game document cannot be written the
  // system document waits, dirty, for the next write that works. ForceSave of the game document is a write point, as
  // a pause and a quit are: what is owed is written there.
  bool ForceSave(SaveData kind);
  // Answers whether nothing is left to write.
  bool FlushIfDirty();
  // Writes a file beside the two documents (the room, its pending income, the catalogue) with `write`, which writes it
  // as it stands when it is called. One that fails, or whose folder could not be flushed after it, is told as the
  // documents are, and kept under the name `file`, a later one of that name taking its place: each later write point
  // (a pause, a quit, a ForceSave) writes it before the game document, until it works. Answers whether the new content
  // is in place: nothing is to be undone for one whose flush alone failed.
  bool WriteBeside(std::string file, std::function<WriteOutcome()> write);
  // Writes the game document at once, and then `write`, a file that must not reach the disk before it (the room's
  // cleared income). When the game document is not written, `write` waits under the name `file` and runs after the
  // next write of the game document that works, at a pause, a quit or a ForceSave; a later wait of the same name
  // takes its place, and a load drops it with the documents. Answers whether the game document was written.
  bool ForceSaveFollowedBy(std::string file, std::function<WriteOutcome()> write);
  // Keeps `write` as ForceSaveFollowedBy does when the game document is not written, and writes nothing now: for a
  // file that the disk would not put back as it was (the room, after a change undone), which the next write of the
  // game document that works takes along.
  void FollowNextGameWrite(std::string file, std::function<WriteOutcome()> write);
  // Writes as ForceSave does, but on the disk's own thread, so that the frame does not wait: the document is taken as
  // it is now, and one that could not be written is dirty again. A later write of any file waits for it. A system
  // document with changes is handed over right after the game's; the disk writes it only once the game's has worked,
  // and otherwise leaves it dirty.
  void WriteBehind(SaveData kind);

  // The notice that a save could not be written, shown once for each stretch of failed writes, when the player can
  // see it: with the game in front, and the boot screen gone. It tells of the two documents, of the files written
  // beside them and of the preferences.
  static constexpr std::string_view UnwrittenNotice = "存档未能写入，请检查设备存储空间";

  // Settles the time for which the player was away.
  void OfflineControl(TimeSpan offlineTimeSpan);

  std::string UserName = DefaultUserName;
  std::string UserAvatar;
  std::shared_ptr<sprout::AccountGameData> AccountGameData;
  std::shared_ptr<sprout::AccountSystemData> AccountSystemData;
  // Empty until it is loaded.
  std::string LocalUserID;
  int LoginChannel = NoChannel;
  bool IsLogin = false;
  // Who the player is to the services; empty when logged out. It is a secret: log it only through MaskToken.
  std::string Token;

 protected:
  void OnCreateMge() override;

 private:
  // What the disk's thread last heard of a write behind of the game document.
  enum class BehindOutcome { None, Written, Failed, WrittenThenFailed };

  // Makes what is missing, and brings both up to date.
  void CompleteDocuments();
  void RestoreRuntimeTimeStateAfterLoad();
  // Reads every countdown of the two documents, so that one whose start lies ahead of the game's own time starts again
  // now, and one that has ended is kept ended, whether or not its feature reads it in this run.
  void SettleCountdowns() const;
  WriteOutcome WriteDocument(SaveData kind, const std::string& table);
  // The one document, to the main table: clean when it was written, dirty when not, or when its folder was not
  // flushed after it. Answers whether its new content is in place.
  bool WriteNow(SaveData kind);
  // The files owed that wait for no document, then the game document, and after it, once it is written, the system
  // document's changes and what waits on it.
  bool WriteGameAndWhatFollows();
  // The files owed, either those that wait for the game document or the others.
  void WriteOwed(bool thoseThatFollowTheGame);
  // The preferences' changes whose flush failed: they may mark what the game document pays (the robot's day).
  void FlushPreferences();
  // False when it could not even be handed over. `unlessUnwritten`, when given, is read on the disk's thread just
  // before the write, which is then not made if it is set, and the document is dirty again.
  bool WriteOneBehind(SaveData kind, std::shared_ptr<const std::atomic<bool>> unlessUnwritten = nullptr);
  // Whether the id is on the disk and nothing stands in the document's way.
  bool CanWrite(SaveData kind, const std::string& table);
  bool& Dirty(SaveData kind) { return kind == SaveData::Game ? _dirtyGame : _dirtySystem; }
  // Set on the disk's thread when a write behind has failed.
  std::atomic<bool>& UnwrittenBehind(SaveData kind) {
    return kind == SaveData::Game ? *_unwrittenGame : *_unwrittenSystem;
  }
  // After the writes behind, what they failed to write is dirty.
  void TakeWritesBehind();
  void HearWritesBehind();
  // Each write of a file puts it among the unwritten ones or takes it out. A stretch of failures lasts while any file
  // is unwritten: its first failure is told, and the stretch ends once every file is written.
  void HearWrite(std::string_view file, bool isWritten);
  void HearGameWrite(bool isWritten) { HearWrite(GameDocumentFile, isWritten); }
  static constexpr std::string_view GameDocumentFile = "AccountGameData";
  static constexpr std::string_view SystemDocumentFile = "AccountSystemData";
  static constexpr std::string_view PreferencesFile = "Preferences";
  // Once a frame: what the writes behind have heard, and the notice when it is due and a screen can show it.
  void TellUnwritten();
  // Whether a banner shown now would be seen: it would not in the background, nor under the boot screen, nor under a
  // screen above the banner's layer (an ad that plays).
  static bool CanPlayerSeeBanner();

  bool _dirtyGame = false;
  bool _dirtySystem = false;
  // Shared with the writes behind, which may outlive the account.
  std::shared_ptr<std::atomic<bool>> _unwrittenGame = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<std::atomic<bool>> _unwrittenSystem = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<std::atomic<BehindOutcome>> _gameBehind =
      std::make_shared<std::atomic<BehindOutcome>>(BehindOutcome::None);
  // A write of a file beside the documents that is owed, and whether it must wait for a write of the game document.
  struct OwedWrite {
    std::function<WriteOutcome()> Write;
    bool FollowsTheGame = false;
  };
  // By file, in the order of their names: nothing orders two files that both wait on the game document.
  std::map<std::string, OwedWrite> _owed;
  // The files whose latest write failed.
  std::set<std::string, std::less<>> _unwrittenFiles;
  bool _isUnwrittenNoticeDue = false;
  bool _isLoaded = false;
  bool _isLocalIdOnDisk = true;
  RefusedFiles _refusedFiles;
};

}  // namespace sprout
