/*
 * Runs the Nimbo client against a stub server and compares three records: the events raised, the
 * dialogs asked for and the requests received. The fixture's token store and presenter live in
 * memory and are shared by the clients a test starts, so a second start finds what the first one
 * left. A started task moves on only while the network is run, and its result is read once it is
 * done. The client itself is reached through static calls, so starts within a test act on the same
 * state. The last group goes through the game's shared start, which takes its options from the
 * global settings.
 */
#include "engine/core/Time.h"
#include "engine/host/Application.h"
#include "engine/system/Clock.h"
#include "framework/settings/GameGlobalConfig.h"
#include "server/Nimbo.h"
#include "server/NimboBootstrap.h"
#include "server/NimboDefaultErrorDialog.h"
#include "server/NimboErrorPresenter.h"
#include "server/NimboVersionComparer.h"
#include "server/core/NimboContext.h"
#include "server/core/NimboErrors.h"
#include "server/core/NimboModels.h"
#include "server/modules/NimboAuthModule.h"
#include "server/modules/NimboPlayerModule.h"
#include "support/Accounts.h"
#include "support/EngineTest.h"
#include "support/NimboStub.h"

namespace sprout {
namespace {

using testing::ElementsAre;

// Keeps the session in memory, and counts what it was asked.
class MemoryTokenStore final : public INimboTokenStore {
 public:
  Task<> SaveAsync(std::shared_ptr<const NimboStoredSession> session) override {
    // Stores a copy, so later changes to the caller's session do not reach the store. A null
    // session empties it.
    Stored = session ? std::make_shared<NimboStoredSession>(*session) : nullptr;
    co_return;
  }
  Task<std::shared_ptr<NimboStoredSession>> LoadAsync() override {
    ++Loads;
    // A session without an access token counts as none. The caller gets a copy, so what it does
    // with it leaves Stored unchanged.
    co_return Stored && Stored->AccessToken ? std::make_shared<NimboStoredSession>(*Stored) : nullptr;
  }
  Task<> ClearAsync() override {
    Stored = nullptr;
    ++Clears;
    co_return;
  }

  // Null when nothing is stored. Tests also set it directly, which leaves the counters alone.
  std::shared_ptr<NimboStoredSession> Stored;
  int Loads = 0;
  int Clears = 0;
};

// Remembers what it was asked to show, in order.
class RecordingPresenter final : public INimboErrorPresenter {
 public:
  void ShowBlockingError(const NimboBlockingException* error) override {
    // A null error is recorded as "-", so it still leaves an entry.
    Shown.push_back(fmt::format("blocking {}", error ? error->what() : "-"));
  }
  void ShowAuthExpired(const NimboAuthExpiredException* error) override {
    Shown.push_back(fmt::format("expired {}", error ? error->what() : "-"));
  }
  std::vector<std::string> Shown;
};

// Turns the outcome of a finished task into text: "none" for success, otherwise the class name and
// message. The two exception families are caught separately; an exception of another kind passes
// on to the test.
std::string Failure(const Task<>& task) {
  try {
    task.Result();
    return "none";
  } catch (const NimboException& error) {
    return fmt::format("{}: {}", error.ClassName(), error.what());
  } catch (const NimboArgumentException& error) {
    return fmt::format("{}: {}", error.ClassName(), error.what());
  }
}

TEST(NimboOptionsTest, NormalisesTheAddressToItsApiRoot) {
  const std::pair<const char*, const char*> cases[] = {
      {"  http://h:1//  ", "http://h:1/api"},
      {"http://h/API", "http://h/API"},
      {"http://h/api/", "http://h/api"},
      {"http://h/base", "http://h/base/api"},
  };
  for (const auto& [given, expected] : cases)
    EXPECT_EQ(NimboOptions::NormalizeBaseUrl(given), expected) << given;

  // Both blank: only the address is named.
  NimboOptions blank;
  // Captures the options by reference, so each call validates their current values.
  const auto refusal = [&blank] {
    try {
      blank.Validate();
    } catch (const NimboArgumentException& error) {
      return fmt::format("{} | {}", error.what(), error.ParamName);
    }
    return std::string("none");
  };
  EXPECT_EQ(refusal(), "NimboOptions.BaseUrl is required. | BaseUrl");
  blank.BaseUrl = "http://h";
  blank.GameKey = " ";
  EXPECT_EQ(refusal(), "NimboOptions.GameKey is required. | GameKey");
  blank.GameKey = "k";
  blank.Validate();
  // Validate() also writes the normalised address back into the options.
  EXPECT_EQ(blank.BaseUrl, "http://h/api");
}

TEST(NimboVersionComparerTest, OnlyAReadableLowerVersionCountsAsLower) {
  struct Case {
    const char* Current;
    const char* Minimum;
    bool Lower;
  };
  // Parts are compared as numbers, so 1.2 is below 1.10. A missing part ranks below a zero, which
  // puts 1.2 below 1.2.0. A leading v and spaces around parts are ignored. A single number, five
  // parts, a negative or empty part, or a letter makes the version unreadable, and the answer is
  // then false.
  const Case cases[] = {
      {"1.2", "1.10", true},    {"v1.2.0", "1.2.0", false}, {"1.2", "1.2.0", true},       {"V2.0", "1.9.9", false},
      {"57", "99.0", false},    {"1.0", "", false},         {"1.0.0.0.0", "2.0", false},  {"1.-1", "2.0", false},
      {" 1 . 2 ", "1.3", true}, {"1..2", "3.0", false},     {"1.2.3.4", "1.2.3.5", true}, {"x.1", "2.0", false},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(NimboVersionComparer::IsLessThan(test.Current, test.Minimum), test.Lower)
        << test.Current << " < " << test.Minimum;
  }
}

class NimboFacadeTest : public EngineTest {
 protected:
  // All four kinds of event go into one list, so the tests can check their order across kinds as
  // well as their number.
  NimboFacadeTest() {
    Nimbo::OnInitialized().Add(Callback<>([this] { Events.push_back("initialized"); }));
    Nimbo::OnLoggedIn().Add(Callback<>([this] { Events.push_back("logged in"); }));
    Nimbo::OnBlockingError().Add(Callback<const NimboBlockingException&>(
        [this](const NimboBlockingException& error) { Events.push_back(fmt::format("blocking {}", error.what())); }));
    Nimbo::OnAuthExpired().Add(Callback<const NimboAuthExpiredException&>(
        [this](const NimboAuthExpiredException& error) { Events.push_back(fmt::format("expired {}", error.what())); }));
  }

  // Each call builds new options around the same store and presenter, so separate starts share the
  // stored session and the list of dialogs.
  NimboOptions Options() const {
    NimboOptions options;
    options.BaseUrl = Stub.BaseUrl();
    options.GameKey = "stub-game-key";
    options.ClientVersion = "1.0.0";
    options.DeviceId = "device-1";
    options.TokenStore = Store;
    options.ErrorPresenter = Presenter;
    return options;
  }

  // Runs the network until the start has finished, then reports it through Failure(), so "none"
  // means that it succeeded.
  std::string Initialize(NimboOptions options) {
    const Task<> task = Nimbo::InitializeAsync(std::move(options));
    RunNetworkUntil([&] { return task.IsDone(); });
    return Failure(task);
  }
  std::string Initialize() { return Initialize(Options()); }

  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    for (const StubRequest& request : Stub.Server().Requests())
      paths.push_back(request.Path);
    return paths;
  }

  // Puts a session straight into the store, as if an earlier run had saved it. No expiry means
  // that the client cannot rule it out by date, and an empty provider leaves it no identity to log
  // in again with.
  void StoreSession(std::optional<DateTime> expiresAt, std::string provider = "tap") {
    Store->Stored = std::make_shared<NimboStoredSession>(
        NimboStoredSession{"token-9", expiresAt, "p-stored", "acct-stored", std::move(provider), "user-9"});
  }

  NimboStub Stub;
  std::shared_ptr<MemoryTokenStore> Store = std::make_shared<MemoryTokenStore>();
  std::shared_ptr<RecordingPresenter> Presenter = std::make_shared<RecordingPresenter>();
  std::vector<std::string> Events;
};

TEST_F(NimboFacadeTest, AsksTheServerAndBecomesReady) {
  Stub.Inspect([](NimboStub::State& state) { state.DynamicConfig["qq"] = "123"; });
  EXPECT_EQ(Initialize(), "none");
  EXPECT_TRUE(Nimbo::IsInitialized());
  EXPECT_FALSE(Nimbo::IsLoggedIn());
  ASSERT_NE(Nimbo::Bootstrap(), nullptr);
  EXPECT_EQ(NimboJson::Serialize(*Nimbo::Bootstrap()->DynamicConfig), R"({"qq":"123"})");
  EXPECT_EQ(Nimbo::Options()->BaseUrl, Stub.BaseUrl());
  EXPECT_THAT(Events, ElementsAre("initialized"));
  const StubRequest request = Stub.Server().Requests().at(0);
  EXPECT_EQ(request.Target, "/api/client/bootstrap?game_key=stub-game-key&client_version=1.0.0&device_id=device-1");
  // No session is stored, so the request goes out without a token.
  EXPECT_EQ(request.Header("Authorization"), "");
}

TEST_F(NimboFacadeTest, MaintenanceBlocksButKeepsTheClient) {
  Stub.Inspect([](NimboStub::State& state) {
    state.MaintenanceMode = true;
    // The client's 1.0.0 is also below 9.0, so both reasons to block hold at once. Maintenance has
    // to win, and the version is reported only after maintenance is switched off below.
    state.MinClientVersion = "9.0";
  });
  EXPECT_EQ(Initialize(), "NimboMaintenanceException: Server is under maintenance.");
  EXPECT_THAT(Presenter->Shown, ElementsAre("blocking Server is under maintenance."));
  EXPECT_THAT(Events, ElementsAre("blocking Server is under maintenance."));
  EXPECT_TRUE(Nimbo::IsInitialized());
  ASSERT_NE(Nimbo::Bootstrap(), nullptr);
  EXPECT_TRUE(Nimbo::Bootstrap()->MaintenanceMode);
  // A blocked start stops before it reads the stored session.
  EXPECT_EQ(Store->Loads, 0);

  Stub.Inspect([](NimboStub::State& state) { state.MaintenanceMode = false; });
  EXPECT_EQ(Initialize(),
            "NimboClientUpdateRequiredException: Client version is lower than the minimum supported version.");
}

TEST_F(NimboFacadeTest, AFailedBootstrapLeavesNoClient) {
  // A good start comes first, so the failing one has an installed client to remove.
  EXPECT_EQ(Initialize(), "none");
  // The last argument limits the fault to one request.
  Stub.Inject("/client/bootstrap", NimboStub::Fault::Html, 1);
  EXPECT_EQ(Initialize(), "NimboHttpException: Invalid JSON response.");
  EXPECT_FALSE(Nimbo::IsInitialized());
  EXPECT_TRUE(Presenter->Shown.empty());
}

// A start that fails after a newer one has taken its place leaves the newer client alone.
TEST_F(NimboFacadeTest, AnOlderStartThatFailsLeavesTheNewerClient) {
  Stub.Inject("/client/bootstrap", NimboStub::Fault::Stall, 1);
  const Task<> older = Nimbo::InitializeAsync(Options());
  // Waits until the stub has the older request, so that start is really under way when the newer
  // one replaces it.
  RunNetworkUntil([&] { return !Stub.Server().Requests().empty(); });
  NimboStub other;
  NimboOptions newer = Options();
  // The newer start goes to a second stub, so the address at the end tells which client survived.
  newer.BaseUrl = other.BaseUrl();
  EXPECT_EQ(Initialize(newer), "none");
  // The older start gives up on its silent server.
  RunNetworkUntil([&] { return older.IsDone(); });
  EXPECT_THAT(Failure(older), testing::HasSubstr("NimboNetworkException"));
  ASSERT_TRUE(Nimbo::IsInitialized());
  EXPECT_EQ(Nimbo::Options()->BaseUrl, other.BaseUrl());
}

TEST_F(NimboFacadeTest, BadOptionsLeaveTheClientAsItWas) {
  EXPECT_EQ(Initialize(), "none");
  NimboOptions options = Options();
  options.BaseUrl = " ";
  const Task<> task = Nimbo::InitializeAsync(options);
  // The result is read without running the network: bad options are refused before anything is
  // sent.
  EXPECT_THROW(task.Result(), std::invalid_argument);
  EXPECT_TRUE(Nimbo::IsInitialized());
  // The one request is from the first start.
  EXPECT_EQ(Stub.Server().Requests().size(), 1u);
}

TEST_F(NimboFacadeTest, RestoresAndChecksTheStoredSession) {
  StoreSession(std::nullopt);
  Stub.Add("GET", "/player/me", [](NimboStub::Call& call) {
    EXPECT_EQ(call.Request.Header("Authorization"), "Bearer token-9");
    return NimboStub::Ok(NimboObject{{"player_id", "p-server"}, {"login_provider", "tap"}, {"login_user_id", "u"}});
  });
  EXPECT_EQ(Initialize(), "none");
  EXPECT_TRUE(Nimbo::IsLoggedIn());
  // The server's id replaces the stored one in memory, while the store keeps "p-stored".
  EXPECT_EQ(Nimbo::PlayerId(), "p-server");
  // The answer names no project account, and the stored one is not used to fill the gap.
  EXPECT_EQ(Nimbo::Identity()->ProjectAccountId, std::nullopt);
  EXPECT_EQ(Store->Stored->PlayerId, "p-stored");

  // Without the check the stored ids stand, and nothing follows the bootstrap.
  NimboOptions options = Options();
  options.ValidateSessionOnInitialize = false;
  EXPECT_EQ(Initialize(options), "none");
  EXPECT_EQ(Nimbo::PlayerId(), "p-stored");
  // The second start adds only its bootstrap request to the two of the first.
  EXPECT_THAT(Paths(), ElementsAre("/api/client/bootstrap", "/api/player/me", "/api/client/bootstrap"));

  // A shutdown forgets the session in memory only.
  Nimbo::Shutdown();
  EXPECT_FALSE(Nimbo::IsLoggedIn());
  EXPECT_EQ(Nimbo::PlayerId(), std::nullopt);
  EXPECT_TRUE(Store->Stored);
  EXPECT_EQ(Initialize(options), "none");
  EXPECT_TRUE(Nimbo::IsLoggedIn());
}

TEST_F(NimboFacadeTest, AnExpiredStoredSessionIsForgottenQuietly) {
  // An expiry of now has already been reached when the start checks it.
  StoreSession(Clock::UtcNow(), "");
  EXPECT_EQ(Initialize(), "none");
  EXPECT_FALSE(Nimbo::IsLoggedIn());
  EXPECT_EQ(Store->Stored, nullptr);
  EXPECT_TRUE(Presenter->Shown.empty());
  // The expiry is announced before the start reports success, and the token is never sent to the
  // server.
  EXPECT_THAT(Events, ElementsAre("expired Stored session expired before initialization.", "initialized"));
  EXPECT_THAT(Paths(), ElementsAre("/api/client/bootstrap"));
}

TEST_F(NimboFacadeTest, AServerThatRejectsTheStoredTokenIsNoFailure) {
  StoreSession(std::nullopt, "");
  Stub.Add("GET", "/player/me", [](NimboStub::Call&) { return NimboStub::Error(401, 10001, "token expired"); });
  EXPECT_EQ(Initialize(), "none");
  EXPECT_FALSE(Nimbo::IsLoggedIn());
  // The rejected session is removed from the store through ClearAsync(), exactly once.
  EXPECT_EQ(Store->Clears, 1);
  EXPECT_THAT(Events, ElementsAre("expired token expired", "initialized"));

  // A blocking answer is shown and fails the start, but keeps the restored session.
  StoreSession(std::nullopt);
  Stub.Add("GET", "/player/me", [](NimboStub::Call&) { return NimboStub::Error(403, 10026, "banned"); });
  // Drops the events of the first start. The presenter's list is not cleared, so the single entry
  // expected below also proves that the rejected token opened no dialog.
  Events.clear();
  EXPECT_EQ(Initialize(), "NimboAccountBannedException: banned");
  EXPECT_THAT(Presenter->Shown, ElementsAre("blocking banned"));
  EXPECT_THAT(Events, ElementsAre("blocking banned"));
  EXPECT_TRUE(Nimbo::IsLoggedIn());
}

// The check of the stored session got no answer, and a later call finds it unknown to the server: as at the start, it
// is forgotten and announced without a dialog, and the client logs in again with its identity. Without an identity to
// log in with, the player has to, and the dialog says so.
TEST_F(NimboFacadeTest, AStoredSessionFoundUnknownAfterTheStartIsRenewedWithoutADialog) {
  // The first pass must leave the presenter's list empty, because it is carried over into the
  // second, which expects exactly one entry.
  for (const bool canLogInAgain : {true, false}) {
    SCOPED_TRACE(canLogInAgain);
    StoreSession(std::nullopt, canLogInAgain ? "tap" : "");
    Stub.Inject("/player/me", NimboStub::Fault::CutShort, 1);
    // The broken connection fails the start but says nothing about the token, so the restored
    // session stays.
    EXPECT_THAT(Initialize(), testing::HasSubstr("NimboNetworkException"));
    ASSERT_TRUE(Nimbo::IsLoggedIn());
    Events.clear();
    const Task<NimboPlayerMe> me = Nimbo::Player().GetMeAsync();
    RunNetworkUntil([&] { return me.IsDone(); });
    // The call fails even when the login after it succeeds: the renewal serves later calls and
    // does not repeat this one.
    EXPECT_THROW(me.Result(), NimboAuthExpiredException);
    if (canLogInAgain) {
      EXPECT_TRUE(Presenter->Shown.empty());
      // The login is already recorded when the call ends, so the call reports its failure only
      // after the renewal.
      EXPECT_THAT(Events, ElementsAre("expired token invalid", "logged in"));
      EXPECT_TRUE(Nimbo::IsLoggedIn());
      EXPECT_EQ(Nimbo::Identity()->LoginUserId, "user-9");
      ASSERT_TRUE(Store->Stored);
      // A changed token shows that the renewed session was saved and not merely kept in memory.
      EXPECT_NE(Store->Stored->AccessToken, "token-9");
      EXPECT_EQ(Paths().back(), "/api/auth/login/exchange");
    } else {
      EXPECT_THAT(Presenter->Shown, ElementsAre("expired token invalid"));
      EXPECT_THAT(Events, ElementsAre("expired token invalid"));
      EXPECT_FALSE(Nimbo::IsLoggedIn());
      EXPECT_EQ(Store->Stored, nullptr);
    }
  }
}

// A call that was made with a session's token and hears of its expiry only after a newer session took its place leaves
// that session alone: no dialog, and nothing cleared. The call still fails with the expiry.
TEST_F(NimboFacadeTest, ALateExpiryOfAReplacedTokenLeavesTheNewSessionAlone) {
  StoreSession(std::nullopt);
  Stub.Inject("/player/me", NimboStub::Fault::CutShort, 1);
  EXPECT_THAT(Initialize(), testing::HasSubstr("NimboNetworkException"));
  ASSERT_TRUE(Nimbo::IsLoggedIn());
  // Holds back the stub's answer until the test sets it to true, which fixes the order of the two
  // events.
  const auto answer = std::make_shared<std::atomic<bool>>(false);
  Stub.FailWith("/player/me", 401, 10001, "token invalid", 1);
  Stub.Shape([answer](const StubRequest& request, StubAnswer& reply) {
    if (request.Path == "/api/player/me") reply.HeldUntil = answer;
  });
  const size_t asked = Stub.Server().Requests().size();
  const Task<NimboPlayerMe> late = Nimbo::Player().GetMeAsync();
  // The request must have reached the stub before the login starts; otherwise it could go out with
  // the new token and the case would not arise.
  RunNetworkUntil([&] { return Stub.Server().Requests().size() > asked; });
  const Task<NimboLoginResult> login = Nimbo::Auth().LoginWithUserIdAsync("tap", "user-9");
  RunNetworkUntil([&] { return login.IsDone(); });
  ASSERT_TRUE(Store->Stored);
  const std::optional<std::string> fresh = Store->Stored->AccessToken;
  // If the login returned the same token, the late answer would concern the current session and
  // the test would prove nothing.
  ASSERT_NE(fresh, "token-9");
  // Drops the event of the login, so that whatever appears from here on comes from the late
  // answer.
  Events.clear();
  *answer = true;
  RunNetworkUntil([&] { return late.IsDone(); });
  EXPECT_THROW(late.Result(), NimboAuthExpiredException);
  EXPECT_TRUE(Presenter->Shown.empty());
  EXPECT_TRUE(Events.empty());
  EXPECT_TRUE(Nimbo::IsLoggedIn());
  ASSERT_TRUE(Store->Stored);
  EXPECT_EQ(Store->Stored->AccessToken, fresh);
}

// A call that needs the token, started while the client logs in again, waits for the new session rather than going
// out with none, which would ask the player to log in.
TEST_F(NimboFacadeTest, ACallStartedDuringARenewalCarriesTheNewToken) {
  StoreSession(std::nullopt);
  Stub.Inject("/player/me", NimboStub::Fault::CutShort, 1);
  EXPECT_THAT(Initialize(), testing::HasSubstr("NimboNetworkException"));
  // Empty until the callback makes the call, since the task can only be created in the middle of
  // the expiry.
  std::optional<Task<NimboPlayerMe>> during;
  bool asked = false;
  const Callback<const NimboAuthExpiredException&> callNow = [&](const NimboAuthExpiredException&) {
    // Once: a call that failed at once would announce its own expiry from within.
    if (!std::exchange(asked, true)) during.emplace(Nimbo::Player().GetMeAsync());
  };
  // The handler runs when the expiry is announced, which is before the new login has finished, so
  // its call falls into the gap.
  Nimbo::OnAuthExpired().Add(callNow);
  const Task<NimboPlayerMe> me = Nimbo::Player().GetMeAsync();
  RunNetworkUntil([&] { return me.IsDone() && during && during->IsDone(); });
  ASSERT_TRUE(during);
  // The callback refers to locals of this test, so it is removed before they go out of scope.
  Nimbo::OnAuthExpired().Remove(callNow);
  EXPECT_THROW(me.Result(), NimboAuthExpiredException);
  std::optional<std::string> who;
  // The call made in the gap succeeds, although the one that triggered the renewal fails.
  EXPECT_NO_THROW(who = during->Result().LoginUserId);
  EXPECT_EQ(who, "user-9");
  EXPECT_TRUE(Presenter->Shown.empty());
  EXPECT_TRUE(Nimbo::IsLoggedIn());
}

TEST_F(NimboFacadeTest, CallsInFlightKeepTheirContext) {
  EXPECT_EQ(Initialize(), "none");
  const NimboContextPtr held = Nimbo::GetRequiredContext();
  Nimbo::Shutdown();
  EXPECT_THROW(Nimbo::GetRequiredContext(), NimboNotInitializedException);
  EXPECT_THROW(Nimbo::SetExitHandler({}), NimboNotInitializedException);
  EXPECT_EQ(held->Options.GameKey, "stub-game-key");
  // After the shutdown the test holds the last reference: a context lives as long as a caller
  // keeps it, and nothing else holds on to it.
  EXPECT_EQ(held.use_count(), 1);
}

// The game's shared start, from the global settings.
class NimboBootstrapTest : public NimboFacadeTest {
 protected:
  NimboBootstrapTest() {
    LoadAccount();
    const std::shared_ptr<GameGlobalConfig> settings = GameGlobalConfig::Instance();
    // These values take the place of Options(). Build 57 is sent as the client version; as a
    // single number it does not count as lower than a minimum.
    settings->NimboBaseUrl = Stub.BaseUrl();
    settings->NimboGameKey = "stub-game-key";
    settings->ClientBuildID = 57;
    settings->NimboValidateSessionOnInitialize = true;
  }

  // Runs the network until the task is done, then returns its answer. A task that is already done
  // returns at once.
  static bool Await(const Task<bool>& task) {
    RunNetworkUntil([&] { return task.IsDone(); });
    return task.Result();
  }
};

TEST_F(NimboBootstrapTest, CallersThatMeetAStartShareIt) {
  // The network does not run between the three calls, so the later two meet a start that is still
  // waiting for its answer.
  const Task<bool> first = NimboBootstrap::EnsureInitializedAsync();
  const Task<bool> second = NimboBootstrap::EnsureInitializedAsync();
  const Task<bool> third = NimboBootstrap::EnsureInitializedAsync();
  EXPECT_TRUE(Await(first));
  EXPECT_TRUE(Await(second));
  EXPECT_TRUE(Await(third));
  ASSERT_THAT(Paths(), ElementsAre("/api/client/bootstrap"));
  EXPECT_THAT(Stub.Server().Requests()[0].Target, testing::HasSubstr("client_version=57&device_id="));
  // A call after the start has finished is answered from the installed client, without a request.
  EXPECT_TRUE(Await(NimboBootstrap::EnsureInitializedAsync()));
  EXPECT_EQ(Stub.Server().Requests().size(), 1u);
}

TEST_F(NimboBootstrapTest, ACallerDuringAFailingStartHearsTheFailure) {
  ExpectWarning("[NimboBootstrap] Nimbo 初始化失败：Invalid JSON response.");
  Stub.Inject("/client/bootstrap", NimboStub::Fault::Html, 1);
  const Task<bool> first = NimboBootstrap::EnsureInitializedAsync();
  // The client is installed while its start runs, but the second caller waits for the answer.
  EXPECT_TRUE(Nimbo::IsInitialized());
  const Task<bool> second = NimboBootstrap::EnsureInitializedAsync();
  EXPECT_FALSE(Await(first));
  EXPECT_FALSE(Await(second));
  // One request for two callers: the second shared the failure and did not start its own attempt.
  EXPECT_EQ(Stub.Server().Requests().size(), 1u);
  // A later call tries again.
  EXPECT_TRUE(Await(NimboBootstrap::EnsureInitializedAsync()));
  EXPECT_EQ(Stub.Server().Requests().size(), 2u);
}

// The way home's start is made once: after it failed, only a start during play asks the server again.
TEST_F(NimboBootstrapTest, TheStartOnTheWayHomeIsNotTriedAgainAfterItFailed) {
  ExpectWarning("[NimboBootstrap] Nimbo 初始化失败：Invalid JSON response.");
  Stub.Inject("/client/bootstrap", NimboStub::Fault::Html, 1);
  EXPECT_FALSE(Await(NimboBootstrap::StartOnceAsync()));
  // Repeats the earlier failure without asking the server, which would answer properly by now.
  EXPECT_FALSE(Await(NimboBootstrap::StartOnceAsync()));
  EXPECT_EQ(Stub.Server().Requests().size(), 1u);
  EXPECT_TRUE(Await(NimboBootstrap::EnsureInitializedAsync()));
  // Once the other call has succeeded, this one answers true as well, still without a request of
  // its own.
  EXPECT_TRUE(Await(NimboBootstrap::StartOnceAsync()));
  EXPECT_EQ(Stub.Server().Requests().size(), 2u);
}

TEST_F(NimboBootstrapTest, MaintenanceAnswersFalseOnceAndShowsTheDialog) {
  ExpectError("[Nimbo] Blocking error: 服务正在维护，请稍后再试。");
  // The warning carries the server's message, while the error line above has the presenter's fixed
  // text.
  ExpectWarning("[NimboBootstrap] Nimbo 初始化失败：停服维护");
  Stub.Inspect([](NimboStub::State& state) {
    state.MaintenanceMode = true;
    state.MaintenanceMessage = "停服维护";
  });
  EXPECT_FALSE(Await(NimboBootstrap::EnsureInitializedAsync()));
  EXPECT_TRUE(NimboDefaultErrorDialog::IsVisible());
  // Maintenance fails the start but leaves the client installed, so the next call finds it and
  // answers true without a second request.
  EXPECT_TRUE(Await(NimboBootstrap::EnsureInitializedAsync()));
  EXPECT_EQ(Stub.Server().Requests().size(), 1u);
}

TEST_F(NimboBootstrapTest, WithoutAGameKeyNothingIsAsked) {
  // A key of one space counts as missing, even though the address is still set.
  GameGlobalConfig::Instance()->NimboGameKey = " ";
  EXPECT_FALSE(NimboBootstrap::IsConfigured());
  EXPECT_FALSE(Await(NimboBootstrap::EnsureInitializedAsync()));
  EXPECT_TRUE(Stub.Server().Requests().empty());
}

}  // namespace
}  // namespace sprout
