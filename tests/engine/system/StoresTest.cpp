/*
 * Checks what preferences, credentials and log files leave on disk after restarts, failures and
 * damage. The preference tests work through the shared instance and then build a second one, which
 * sees only what was saved. Damage is done by writing over the stored files directly, and the
 * logged messages are checked as well.
 */
#include "engine/system/CredentialStore.h"
#include "engine/system/Digest.h"
#include "engine/system/Files.h"
#include "engine/system/LogFile.h"
#include "engine/system/Preferences.h"
#include "support/DiskFailure.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::Not;
using PreferencesTest = EngineTest;
using CredentialStoreTest = EngineTest;
using LogFileTest = EngineTest;

TEST_F(PreferencesTest, KeepAnyTextAndNumberOverARestart) {
  // The s suffix keeps the zero byte at the end. The text also holds a line that reads end, the
  // word that closes a preferences file.
  const std::string awkward = "芽 %41\nend\n\0"s;
  Preferences::Get().SetString(awkward, awkward);
  Preferences::Get().SetString("", "");
  Preferences::Get().SetInt("count", -3);
  Preferences::Get().SetInt("gone", 1);
  Preferences::Get().Remove("gone");
  Restart();
  const Preferences& preferences = Preferences::Get();
  EXPECT_EQ(preferences.GetString(awkward), awkward);
  EXPECT_EQ(preferences.GetString("", "missing"), "");
  EXPECT_EQ(preferences.GetInt("count"), -3);
  EXPECT_EQ(preferences.GetString("count", "not text"), "not text");
  EXPECT_FALSE(preferences.Has("gone"));
}

TEST_F(PreferencesTest, ReachTheDiskWithTheFrameAndAfterAFailure) {
  Preferences::Get().SetInt("a", 1);
  RunFrames();
  // A fresh object loads from disk, so this proves the save and not just the value in memory.
  EXPECT_EQ(Preferences().GetInt("a"), 1);

  ExpectError("preferences were not saved");
  DiskFailure failure(1, DiskFailure::Crash);
  Preferences::Get().SetInt("a", 2);
  EXPECT_FALSE(Preferences::Get().Flush());
  RunFrames(5);
  // Saving keeps failing over these frames, but the error is logged once and not with each
  // attempt.
  EXPECT_EQ(CountLogged("not saved"), 1);
  failure.End();
  // The value set during the failure was kept in memory, so a later flush can still save it.
  EXPECT_TRUE(Preferences::Get().Flush());
  EXPECT_EQ(Preferences().GetInt("a"), 2);
}

TEST_F(PreferencesTest, AnUnreadableFileIsNeverOverwritten) {
  ExpectWarning("cannot be read");
  int number = 0;
  // An empty file, one cut off before its closing line, and one with a number that is none.
  for (const char* damaged : {"", "text id abc\nint n", "int n x\nend\n"}) {
    // The restart comes before the damage so that the next Get loads the damaged files.
    Restart();
    Files::WriteAtomically(DataFolder() / "preferences.txt", damaged);
    // The backup is damaged too, since an intact one would be used in place of the main file.
    Files::WriteAtomically(DataFolder() / "preferences.txt.bak", damaged);
    Preferences::Get().SetInt("a", 1);
    RunFrames();
    EXPECT_EQ(Files::Read(DataFolder() / fmt::format("preferences.txt.unreadable-{}", ++number)), damaged);
    EXPECT_EQ(Files::Read(DataFolder() / fmt::format("preferences.txt.bak.unreadable-{}", number)), damaged);
    EXPECT_EQ(Preferences().GetInt("a"), 1);
  }
}

TEST_F(PreferencesTest, NoDamagedByteChangesAValue) {
  ExpectWarning("cannot be read");
  const auto path = DataFolder() / "preferences.txt";
  Preferences::Get().SetString("id", "abc");
  Restart();
  const std::string sound = *Files::Read(path);
  for (size_t index = 0; index < sound.size(); ++index) {
    std::string damaged = sound;
    // Flips the lowest bit of one byte. The load must notice it, take the values from the backup
    // and put the main file right again.
    damaged[index] ^= 1;
    Files::WriteAtomically(path, damaged);
    EXPECT_EQ(Preferences().GetString("id"), "abc") << index;
    EXPECT_EQ(Files::Read(path), sound) << index;
  }

  // A file written by hand is accepted and wins over the backup, which still holds abc.
  Files::WriteAtomically(path, "text id edited\nend\n");
  EXPECT_EQ(Preferences().GetString("id"), "edited");
}

TEST_F(CredentialStoreTest, KeepsASecretEncryptedAndPrivate) {
  // Files are named after the digest of the credential's name, so a name with ../ cannot lead out
  // of the folder.
  EXPECT_EQ(CredentialStore::Read("../token"), std::nullopt);
  ASSERT_TRUE(CredentialStore::Write("../token", "open sesame"));
  Restart();
  EXPECT_EQ(CredentialStore::Read("../token"), "open sesame");
  const auto files = Files::List(DataFolder() / "credentials");
  // One file holds the secret and the other the key.
  EXPECT_EQ(files.size(), 2u);
  for (const auto& file : files) {
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);
    EXPECT_THAT(*Files::Read(file), Not(HasSubstr("sesame")));
  }
  EXPECT_TRUE(CredentialStore::Remove("../token"));
  EXPECT_EQ(CredentialStore::Read("../token"), std::nullopt);
}

TEST_F(CredentialStoreTest, NoticesTamperingAndALostKey) {
  ExpectWarning("is set aside");
  const auto folder = DataFolder() / "credentials";
  CredentialStore::Write("a", "secret");
  Files::Copy(folder / Digest::Sha256Hex("a"), folder / Digest::Sha256Hex("b"));
  // The content is intact but was encrypted under another name, so it is not accepted under this
  // one.
  EXPECT_EQ(CredentialStore::Read("b"), std::nullopt);
  Files::WriteAtomically(folder / Digest::Sha256Hex("c"), "short");
  EXPECT_EQ(CredentialStore::Read("c"), std::nullopt);
  Files::Remove(folder / "key");
  // Without its key the old secret is lost, yet the write below succeeds, and an empty secret is
  // not the same as a missing one.
  EXPECT_EQ(CredentialStore::Read("a"), std::nullopt);
  EXPECT_TRUE(CredentialStore::Write("a", ""));
  EXPECT_EQ(CredentialStore::Read("a"), "");
  EXPECT_EQ(CountLogged("secret"), 0);
}

TEST_F(LogFileTest, KeepsTheNewestLinesInABoundedSetOfFiles) {
  const auto path = DataFolder() / "log/game.log";
  // Each run opens the same log with a limit of 100 bytes and closes it at the end of the loop
  // body, so the message after the loop reaches no file.
  for (int run = 0; run < 20; ++run) {
    const LogFile file(path, 100);
    Log::Info("line {}", run);
  }
  Log::Info("unheard");
  const auto files = Files::List(path.parent_path());
  EXPECT_EQ(files.size(), 1u + LogFile::OlderFilesKept);
  for (const auto& file : files)
    EXPECT_LE(Files::Size(file), 100u);
  EXPECT_THAT(*Files::Read(path), testing::EndsWith(" info: line 19\n"));
}

}  // namespace
}  // namespace sprout
