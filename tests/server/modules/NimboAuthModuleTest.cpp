/*
 * Runs logins, logouts, the current-player call and the configuration call against the stub
 * server. A login writes the session both to the live client and to the store, GetMeAsync rewrites
 * the identity in both but keeps the token, and a logout empties both; the tests compare the two
 * sides after such steps. The fixture's counters for events and dialogs add up during a test, so
 * an expected count depends on the calls before it. Faults are mostly set for a single request, so
 * that later logins work again.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/system/Clock.h"
#include "server/modules/NimboModuleTest.h"

namespace sprout {
namespace {

using testing::ElementsAre;
using testing::Pair;

class NimboAuthModuleTest : public NimboModuleTest {
 protected:
  // Whether any file under the data folder holds the text as it stands.
  bool AnyFileHolds(const std::string& text) const {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder())) {
      if (!entry.is_regular_file()) continue;
      std::ifstream file(entry.path(), std::ios::binary);
      const std::string contents{std::istreambuf_iterator<char>(file), {}};
      if (contents.find(text) != std::string::npos) return true;
    }
    return false;
  }

  // Answers the login exchange with this data from now on.
  void AnswerLoginWith(NimboValue data) {
    // The data is captured by value, so the handler can go on answering after this method has
    // returned.
    _stub.Add("POST", "/auth/login/exchange", [data](NimboStub::Call&) { return NimboStub::Ok(data); });
  }
};

TEST_F(NimboAuthModuleTest, ALoginFillsTheSessionAndARestartRestoresItWithTheTokenInNoPlainFile) {
  Initialize();
  auto profile = std::make_shared<NimboProfile>();
  profile->Nickname = "萌芽";
  const NimboLoginResult result = Await(Nimbo::Auth().LoginWithUserIdAsync("tap", "tap-1", profile));

  ASSERT_TRUE(result.AccessToken);
  EXPECT_TRUE(Nimbo::IsLoggedIn());
  EXPECT_EQ(Nimbo::AccessToken(), result.AccessToken);
  EXPECT_EQ(Nimbo::Identity()->LoginUserId, "tap-1");
  EXPECT_EQ(Nimbo::Identity()->PlayerId, result.PlayerId);
  EXPECT_EQ(_loggedInCount, 1);
  const std::shared_ptr<NimboStoredSession> stored = Stored();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->AccessToken, result.AccessToken);
  EXPECT_EQ(stored->LoginProvider, "tap");
  // An exact match with the clock requires that it has not moved since the login. The stored
  // expiry is compared separately because the store keeps whole seconds only.
  EXPECT_EQ(ExpiresAt(), Clock::UtcNow() + TimeSpan::FromSeconds(7200));
  EXPECT_EQ(stored->ExpiresAt, DateTime::FromUnixSeconds(ExpiresAt()->UnixSeconds()));
  EXPECT_FALSE(AnyFileHolds(*result.AccessToken));

  // No login call follows the restart, so the token and player id seen below can only come from
  // what was stored.
  Nimbo::Shutdown();
  Restart();
  Initialize();
  EXPECT_TRUE(Nimbo::IsLoggedIn());
  EXPECT_EQ(Nimbo::AccessToken(), result.AccessToken);
  EXPECT_EQ(Nimbo::PlayerId(), *result.PlayerId);
}

TEST_F(NimboAuthModuleTest, TheLoginBodyHoldsOnlyWhatIsGivenInItsOrder) {
  NimboOptions options = Options();
  // With an empty client version, the login body has no field for it.
  options.ClientVersion.clear();
  Initialize(options);
  Await(Nimbo::Auth().LoginWithUserIdAsync("tap", "tap-1"));
  EXPECT_EQ(LastSent().Body, R"({"game_key":"stub-game-key","login_provider":"tap","login_user_id":"tap-1",)"
                             R"("device_id":"device-7"})");

  auto profile = std::make_shared<NimboProfile>();
  // A blank nickname is left out like a missing one, while the other profile fields follow the
  // device id.
  profile->Nickname = "  ";
  profile->AvatarUrl = "https://a/b.png";
  profile->ProfileJson = NimboObject{{"level", 3}, {"title", "园丁"}};
  Await(Nimbo::Auth().LoginWithCodeAsync("tap", "one-time", profile));
  EXPECT_EQ(LastSent().Body, R"({"game_key":"stub-game-key","login_provider":"tap","code":"one-time",)"
                             R"("device_id":"device-7","avatar_url":"https://a/b.png",)"
                             R"("profile_json":{"level":3,"title":"园丁"}})");
  // The first login already gave the client a token, yet a login request is sent without it.
  EXPECT_EQ(LastSent().Header("Authorization"), "");
}

TEST_F(NimboAuthModuleTest, AnAnswerWithoutATokenIsNoLoginAndKeepsTheSessionThatWasThere) {
  LogIn();
  const NimboText token = Nimbo::AccessToken();
  const std::shared_ptr<NimboStoredSession> before = Stored();
  const int loggedIn = _loggedInCount;

  // The answer has a player id and a lifetime but no token. The login must fail before any of it
  // reaches the session or the store, or the old token would be paired with player p9.
  AnswerLoginWith(NimboObject{{"player_id", "p9"}, {"expires_in", 60}});
  EXPECT_EQ(FailureClass(Nimbo::Auth().LoginWithUserIdAsync("tap", "tap-2")), "NimboException");
  _stub.Inject("/auth/login", NimboStub::Fault::Empty, 1);
  EXPECT_EQ(FailureClass(Nimbo::Auth().LoginWithCodeAsync("tap", "code")), "NimboException");

  EXPECT_EQ(Nimbo::AccessToken(), token);
  EXPECT_EQ(Nimbo::Identity()->LoginUserId, "tap-1");
  EXPECT_EQ(Stored()->AccessToken, before->AccessToken);
  EXPECT_EQ(Stored()->PlayerId, before->PlayerId);
  EXPECT_EQ(_loggedInCount, loggedIn);
}

TEST_F(NimboAuthModuleTest, TheRequestedIdentityFillsWhatTheAnswerLacksAndTheLifetimeSetsTheExpiry) {
  Initialize();
  // A lifetime of 0 means no known expiry, not a session that has already run out.
  AnswerLoginWith(NimboObject{{"access_token", "t1"}, {"player_id", "p1"}, {"expires_in", 0}});
  NimboLoginResult result = Await(Nimbo::Auth().LoginWithUserIdAsync("tap", "tap-1"));
  EXPECT_EQ(result.LoginProvider, "tap");
  EXPECT_EQ(result.LoginUserId, "tap-1");
  EXPECT_EQ(result.Profile, nullptr);
  EXPECT_EQ(ExpiresAt(), std::nullopt);
  EXPECT_EQ(Stored()->ExpiresAt, std::nullopt);

  // This answer names no login user and a login by code has none to fill in, so the field stays
  // empty. The "tap-1" of the login before must not be carried over.
  AnswerLoginWith(NimboObject{{"access_token", "t2"}, {"expires_in", 3600}, {"profile", NimboObject{}}});
  result = Await(Nimbo::Auth().LoginWithCodeAsync("tap", "code"));
  EXPECT_EQ(result.LoginUserId, std::nullopt);
  EXPECT_EQ(Stored()->LoginUserId, std::nullopt);
  EXPECT_EQ(ExpiresAt(), Clock::UtcNow() + TimeSpan::FromHours(1));
  EXPECT_EQ(Nimbo::AccessToken(), "t2");
}

TEST_F(NimboAuthModuleTest, ArgumentsAreCheckedOnlyOnAnInitialisedClientAndBeforeAnythingIsSent) {
  // Both arguments are empty, yet the missing initialisation is what gets reported.
  EXPECT_TRUE(Failure<NimboNotInitializedException>(Nimbo::Auth().LoginWithUserIdAsync("", "")));
  EXPECT_TRUE(Failure<NimboNotInitializedException>(Nimbo::Auth().LogoutAsync()));
  Initialize();
  const size_t sent = SentCount();
  // The three calls are made while the array is built, and each task keeps its failure until the
  // loop reads it. The last code is a tab, so any white space counts as blank.
  const struct {
    Task<NimboLoginResult> Call;
    std::string Message;
  } cases[] = {
      {Nimbo::Auth().LoginWithUserIdAsync(" ", "tap-1"), "loginProvider is required."},
      {Nimbo::Auth().LoginWithUserIdAsync("tap", ""), "loginUserId is required."},
      {Nimbo::Auth().LoginWithCodeAsync("tap", "\t"), "code is required."},
  };
  for (const auto& item : cases) {
    const std::optional<NimboArgumentException> error = Failure<NimboArgumentException>(item.Call);
    ASSERT_TRUE(error);
    EXPECT_STREQ(error->what(), item.Message.c_str());
  }
  EXPECT_EQ(SentCount(), sent);
}

TEST_F(NimboAuthModuleTest, ABlockingAnswerToALoginIsShownAndAnExpiredOneIsNot) {
  Initialize();
  // The fault path is shorter than the route it affects, /auth/login/exchange.
  _stub.FailWith("/auth/login", 503, 10025, "维护中", 1);
  EXPECT_TRUE(Failure<NimboMaintenanceException>(Nimbo::Auth().LoginWithUserIdAsync("tap", "tap-1")));
  EXPECT_EQ(_presenter->Blocking, 1);
  EXPECT_EQ(_blockingCount, 1);

  // A refused login has no session to end, so the expiry goes to the caller alone, without dialog
  // or event.
  _stub.FailWith("/auth/login", 401, 10001, "no", 1);
  EXPECT_TRUE(Failure<NimboAuthExpiredException>(Nimbo::Auth().LoginWithUserIdAsync("tap", "tap-1")));
  EXPECT_EQ(_presenter->AuthExpired, 0);
  EXPECT_EQ(_authExpiredCount, 0);
  EXPECT_EQ(_loggedInCount, 0);
}

TEST_F(NimboAuthModuleTest, ALogoutAlwaysEndsTheSessionAndThenReportsWhatWentWrong) {
  // Without a token nothing is sent.
  Initialize();
  size_t sent = SentCount();
  Await(Nimbo::Auth().LogoutAsync());
  EXPECT_EQ(SentCount(), sent);
  // A logout without a token still raises the event.
  EXPECT_EQ(_loggedOutCount, 1);

  LogIn();
  Await(Nimbo::Auth().LogoutAsync());
  EXPECT_EQ(LastSent().Path, "/api/auth/logout");
  EXPECT_FALSE(Nimbo::IsLoggedIn());
  EXPECT_EQ(Stored(), nullptr);
  // The server has dropped the token too, so the request did more than clear the client.
  EXPECT_EQ(_stub.Inspect([](NimboStub::State& state) { return state.Tokens.size(); }), 0u);

  LogIn();
  // If the server says the session has expired, the logout has what it wanted: the call succeeds
  // and no expiry is announced.
  _stub.FailWith("/auth/logout", 401, 10002, "expired", 1);
  Await(Nimbo::Auth().LogoutAsync());
  EXPECT_FALSE(Nimbo::IsLoggedIn());

  LogIn();
  // A page of HTML is a real failure and is reported, but only after the session and its stored
  // copy are gone.
  _stub.Inject("/auth/logout", NimboStub::Fault::Html, 1);
  EXPECT_TRUE(Failure<NimboHttpException>(Nimbo::Auth().LogoutAsync()));
  EXPECT_FALSE(Nimbo::IsLoggedIn());
  EXPECT_EQ(Stored(), nullptr);

  LogIn();
  _stub.FailWith("/auth/logout", 503, 10003, "维护中", 1);
  EXPECT_TRUE(Failure<NimboMaintenanceException>(Nimbo::Auth().LogoutAsync()));
  EXPECT_EQ(_blockingCount, 1);
  EXPECT_FALSE(Nimbo::IsLoggedIn());
  // Five logouts have run: one without a token, one normal and three with a failing answer. Each
  // raised the event once.
  EXPECT_EQ(_loggedOutCount, 5);
  EXPECT_EQ(_authExpiredCount, 0);
}

TEST_F(NimboAuthModuleTest, TheCurrentPlayerReplacesTheIdentityAndItsStoredCopy) {
  LogIn();
  const NimboText token = Nimbo::AccessToken();
  // The player answer carries neither token nor expiry, so both must survive when the stored copy
  // is rewritten.
  const auto expiresAt = Stored()->ExpiresAt;
  _stub.Add("GET", "/player/me", [](NimboStub::Call&) {
    return NimboStub::Ok(NimboObject{{"player_id", "p42"},
                                     {"project_account_id", "acct-42"},
                                     {"login_provider", "tap"},
                                     {"nickname", "新名"},
                                     {"profile_json", NimboObject{{"a", 1}}}});
  });
  const NimboPlayerMe me = Await(Nimbo::Player().GetMeAsync());
  EXPECT_EQ(me.Nickname, "新名");
  EXPECT_TRUE(me.ProfileJson.IsObject());
  EXPECT_EQ(Nimbo::PlayerId(), "p42");
  // The answer had no login user id, so none is kept.
  EXPECT_EQ(Nimbo::Identity()->LoginUserId, std::nullopt);
  EXPECT_EQ(Nimbo::AccessToken(), token);
  EXPECT_EQ(Stored()->PlayerId, "p42");
  EXPECT_EQ(Stored()->LoginUserId, std::nullopt);
  EXPECT_EQ(Stored()->AccessToken, token);
  EXPECT_EQ(Stored()->ExpiresAt, expiresAt);

  // Null data is taken as a player with no fields: the whole identity is emptied, but the token
  // stays and the client remains logged in.
  _stub.Add("GET", "/player/me", [](NimboStub::Call&) { return NimboStub::Ok(nullptr); });
  EXPECT_EQ(Await(Nimbo::Player().GetMeAsync()).PlayerId, std::nullopt);
  EXPECT_EQ(Nimbo::PlayerId(), std::nullopt);
  EXPECT_EQ(Stored()->ProjectAccountId, std::nullopt);
  EXPECT_EQ(Stored()->AccessToken, token);
}

// A session that a login of this launch put in place, and that a later call finds expired, is the client's to renew:
// it logs in again by itself with the same identity, so no dialog asks the player to. Where it may not, the session is
// wiped and the dialog says so.
TEST_F(NimboAuthModuleTest, AnExpiredSessionMetByTheCurrentPlayerIsRenewedOrWipedAndAnnounced) {
  for (const bool mayLogInAgain : {true, false}) {
    SCOPED_TRACE(mayLogInAgain);
    // Both settings run in one fixture, so the client is shut down and the counters are cleared to
    // keep the first pass out of the second. On the first pass there is no client yet.
    Nimbo::Shutdown();
    *_presenter = {};
    _loggedInCount = _authExpiredCount = 0;
    NimboOptions options = Options();
    // Despite its name, this option also decides whether a session that expires after
    // initialisation is renewed.
    options.AutoReloginOnInitialize = mayLogInAgain;
    Initialize(options);
    LogIn();
    const std::optional<std::string> token = Nimbo::AccessToken();
    _stub.FailWith("/player/me", 401, 10023, "gone", 1);
    const std::optional<NimboAuthExpiredException> error =
        Failure<NimboAuthExpiredException>(Nimbo::Player().GetMeAsync());
    // The call that met the expiry fails even when the session is renewed, so the caller has to
    // ask again. The expiry event is raised either way.
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Code, 10023);
    EXPECT_EQ(_authExpiredCount, 1);
    if (mayLogInAgain) {
      EXPECT_EQ(_presenter->AuthExpired, 0);
      // One login is the test's own and the other is the renewal.
      EXPECT_EQ(_loggedInCount, 2);
      EXPECT_TRUE(Nimbo::IsLoggedIn());
      EXPECT_NE(Nimbo::AccessToken(), token);
      EXPECT_EQ(Nimbo::Identity()->LoginUserId, "tap-1");
      ASSERT_TRUE(Stored());
      EXPECT_EQ(Stored()->AccessToken, Nimbo::AccessToken());
      // The exchange is the last request sent: the player call is not repeated after the renewal.
      EXPECT_EQ(LastSent().Target, "/api/auth/login/exchange");
    } else {
      EXPECT_EQ(_presenter->AuthExpired, 1);
      EXPECT_EQ(_loggedInCount, 1);
      EXPECT_FALSE(Nimbo::IsLoggedIn());
      EXPECT_EQ(Stored(), nullptr);
    }
  }
}

TEST_F(NimboAuthModuleTest, TheConfigurationIsReadWithoutALoginEveryTimeItIsAsked) {
  _stub.Inspect([](NimboStub::State& state) {
    state.DynamicConfig["qqGroup_android"] = "abc";
    state.FeatureFlags["new_shop"] = true;
  });
  NimboOptions options = Options();
  options.ClientVersion.clear();
  Initialize(options);
  const NimboConfigCurrent current = Await(Nimbo::Config().GetCurrentAsync());
  EXPECT_THAT(*current.DynamicConfig, ElementsAre(Pair("qqGroup_android", NimboValue("abc"))));
  EXPECT_THAT(*current.FeatureFlags, ElementsAre(Pair("new_shop", NimboValue(true))));
  EXPECT_EQ(LastSent().Target, "/api/config/current?game_key=stub-game-key");
  EXPECT_EQ(LastSent().Header("Authorization"), "");

  const size_t sent = SentCount();
  // The flags come as a list where a map belongs, and the dynamic configuration is missing. Both
  // give empty maps and not null pointers, so callers can read them without a check.
  _stub.Add("GET", "/config/current",
            [](NimboStub::Call&) { return NimboStub::Ok(NimboObject{{"feature_flags", NimboList{1, 2}}}); });
  const NimboConfigCurrent refreshed = Await(Nimbo::Config().RefreshAsync());
  // The refresh sends exactly one new request and does not reuse the earlier answer.
  EXPECT_EQ(SentCount(), sent + 1);
  ASSERT_TRUE(refreshed.FeatureFlags && refreshed.DynamicConfig);
  EXPECT_TRUE(refreshed.FeatureFlags->empty());
  EXPECT_TRUE(refreshed.DynamicConfig->empty());

  _stub.FailWith("/config", 503, 10003, "维护中", 1);
  EXPECT_TRUE(Failure<NimboMaintenanceException>(Nimbo::Config().GetCurrentAsync()));
  EXPECT_EQ(_blockingCount, 1);
}

}  // namespace
}  // namespace sprout
