/*
 * Checks the session held in memory and the store that keeps it between launches. The store puts
 * the token in CredentialStore and the other fields in Preferences, under keys with a common
 * prefix. Tests read those keys to check the layout, and write them directly to plant old or
 * unreadable values. A load depends on the token: without one the other fields count for nothing.
 */
#include <fstream>

#include "engine/system/CredentialStore.h"
#include "engine/system/Preferences.h"
#include "server/core/NimboSession.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

const std::string Key = NimboPrefsTokenStore::Prefix;

class NimboTokenStoreTest : public EngineTest {
 protected:
  std::shared_ptr<NimboStoredSession> Load() { return _store.LoadAsync().Result(); }
  void Save(NimboStoredSession session) { _store.SaveAsync(std::make_shared<NimboStoredSession>(session)).Result(); }

  // Whether any file in the data folder holds the text as it is.
  bool AnyFileHolds(const std::string& text) const {
    // Files are read in binary so that their bytes are compared unchanged. Only the literal text
    // is found; an encoded or encrypted copy does not match.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder())) {
      if (!entry.is_regular_file()) continue;
      std::ifstream file(entry.path(), std::ios::binary);
      const std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
      if (content.find(text) != std::string::npos) return true;
    }
    return false;
  }

  NimboPrefsTokenStore _store;
};

TEST(NimboSessionTest, InstallsANewIdentityAtEachChange) {
  NimboSession session;
  EXPECT_FALSE(session.HasAccessToken());
  ASSERT_TRUE(session.Identity());
  session.Update("t", DateTime(2026, 1, 1), "p", "a", "taptap", "u");
  // Update and Clear install a new identity object and leave the old one alone, so a holder of
  // this pointer still reads "p" after the Clear below.
  const std::shared_ptr<const NimboIdentity> kept = session.Identity();
  EXPECT_TRUE(session.HasAccessToken());
  EXPECT_EQ(session.PlayerId(), "p");
  session.Clear();
  EXPECT_FALSE(session.HasAccessToken());
  EXPECT_EQ(session.ExpiresAt(), std::nullopt);
  EXPECT_EQ(session.PlayerId(), std::nullopt);
  EXPECT_EQ(kept->PlayerId, "p");
  // A blank token counts as no token.
  session.Update(" ", std::nullopt, {}, {}, {}, {});
  EXPECT_FALSE(session.HasAccessToken());
}

TEST_F(NimboTokenStoreTest, KeepsTheSessionAcrossARestartWithTheTokenNeverInTheClear) {
  // The expiry is stored in whole seconds: 1800000000500 ms becomes "1800000000", and the half
  // second is gone after loading.
  const DateTime expiry = DateTime::FromUnixMilliseconds(1'800'000'000'500);
  Save({"secret-token-123", expiry, "p1", "acct", "taptap", ""});
  EXPECT_EQ(Preferences::Get().GetString(Key + "expires_at"), "1800000000");
  // The empty login user id writes no key, which is why it loads as nullopt and not as an empty
  // string.
  EXPECT_FALSE(Preferences::Get().Has(Key + "login_user_id"));
  EXPECT_FALSE(Preferences::Get().Has(Key + "access_token"));
  Restart();

  const std::shared_ptr<NimboStoredSession> loaded = Load();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->AccessToken, "secret-token-123");
  EXPECT_EQ(loaded->ExpiresAt, DateTime::FromUnixSeconds(1'800'000'000));
  EXPECT_EQ(loaded->PlayerId, "p1");
  EXPECT_EQ(loaded->LoginProvider, "taptap");
  EXPECT_EQ(loaded->LoginUserId, std::nullopt);
  EXPECT_FALSE(AnyFileHolds("secret-token-123"));

  _store.ClearAsync().Result();
  EXPECT_EQ(Load(), nullptr);
  EXPECT_FALSE(Preferences::Get().Has(Key + "player_id"));
}

TEST_F(NimboTokenStoreTest, GivesNothingWithoutATokenAndNoExpiryForAnUnreadableOne) {
  Preferences::Get().SetString(Key + "player_id", "p1");
  EXPECT_EQ(Load(), nullptr);

  Save({"t", std::nullopt, "p1", {}, {}, {}});
  Preferences::Get().SetString(Key + "expires_at", "soon");
  ASSERT_TRUE(Load());
  EXPECT_EQ(Load()->ExpiresAt, std::nullopt);
  // This value is all digits but still gives no expiry, just like the word above; the rest of the
  // session loads.
  Preferences::Get().SetString(Key + "expires_at", "999999999999999");
  EXPECT_EQ(Load()->ExpiresAt, std::nullopt);

  // Saving null empties the store.
  _store.SaveAsync(nullptr).Result();
  EXPECT_EQ(Load(), nullptr);
}

TEST_F(NimboTokenStoreTest, MovesAnOldTokenOutOfThePreferences) {
  Preferences::Get().SetString(Key + "access_token", "old-token-456");
  Preferences::Get().SetString(Key + "player_id", "p9");
  // The load itself makes the move: it returns the old token, writes it to CredentialStore and
  // removes the preference.
  const std::shared_ptr<NimboStoredSession> loaded = Load();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->AccessToken, "old-token-456");
  EXPECT_EQ(loaded->PlayerId, "p9");
  EXPECT_FALSE(Preferences::Get().Has(Key + "access_token"));
  EXPECT_EQ(CredentialStore::Read(Key + "access_token"), "old-token-456");
  // The removal has to reach the disk before the files are searched.
  Preferences::Get().Flush();
  EXPECT_FALSE(AnyFileHolds("old-token-456"));
}

}  // namespace
}  // namespace sprout
