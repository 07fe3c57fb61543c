/*
 * Runs calls through the module base against a stub server and checks which failures end the
 * session, which are shown to the player and which only reach the caller. A probe subclass turns
 * the base's executors into plain static calls on a path chosen by the test. The presenter and the
 * handlers of the two Nimbo events write to one shared list, so a test can check the order between
 * them as well as the count. Tests call Initialize themselves, because one of them needs the time
 * before it; that call also plants a token in the live session and in the store.
 */
#include "server/Nimbo.h"
#include "server/NimboErrorPresenter.h"
#include "server/core/NimboModuleBase.h"
#include "support/EngineTest.h"
#include "support/NimboStub.h"

namespace sprout {
namespace {

using testing::ElementsAre;

// A module with one call of each kind, on a path given by the test.
class ProbeModule : public NimboModuleBase {
 public:
  // The path is taken and captured by value, so the function given to the executor has its own
  // copy. With the last argument true, a call that finds no token fails before anything is sent.
  static Task<NimboMap> TokenCall(std::string path) {
    return ExecuteAsync<NimboMap>(
        [path](NimboContextPtr context) { return context->Http.GetDataAsync(path, {}, true); });
  }
  static Task<NimboMap> PublicCall(std::string path) {
    return ExecutePublicAsync<NimboMap>(
        [path](NimboContextPtr context) { return context->Http.GetDataAsync(path, {}, false); });
  }
  static Task<> PlainCall(std::string path) {
    return ExecuteAsync([path](NimboContextPtr context) { return Ignore(context->Http.GetDataAsync(path, {}, true)); });
  }
  // The co_return makes this a coroutine, so a throw from RequireNotEmpty goes to the task's
  // promise instead of straight out of the call.
  static Task<> Checked(std::string playerId) {
    RequireNotEmpty(playerId, "playerId");
    co_return;
  }

 private:
  // Taking the task by value keeps it in this coroutine's frame until it is done; the map is then
  // dropped, but a failure still passes on.
  static Task<> Ignore(Task<NimboMap> call) { co_await call; }
};

class RecordingPresenter final : public INimboErrorPresenter {
 public:
  void ShowBlockingError(const NimboBlockingException* error) override {
    Seen.push_back(fmt::format("blocking {}", error->Code));
  }
  void ShowAuthExpired(const NimboAuthExpiredException* error) override {
    Seen.push_back(fmt::format("expired {}", error->Code));
  }
  std::vector<std::string> Seen;
};

class NimboModuleExecutorTest : public EngineTest {
 protected:
  NimboModuleExecutorTest() {
    _stub.Add("GET", "/client/bootstrap", [](NimboStub::Call&) { return NimboStub::Ok(); });
    _stub.Add("GET", "/fine", [](NimboStub::Call&) { return NimboStub::Ok(NimboObject{{"ok", true}}); });
    // The handlers hold the presenter by shared pointer, so they can still write to the list if
    // they outlive the fixture.
    Nimbo::OnAuthExpired().Add(
        Callback<const NimboAuthExpiredException&>([seen = _presenter](const NimboAuthExpiredException& error) {
          seen->Seen.push_back(fmt::format("OnAuthExpired {}", error.Code));
        }));
    Nimbo::OnBlockingError().Add(
        Callback<const NimboBlockingException&>([seen = _presenter](const NimboBlockingException& error) {
          seen->Seen.push_back(fmt::format("OnBlockingError {}", error.Code));
        }));
  }

  void Initialize() {
    NimboOptions options{.BaseUrl = _stub.BaseUrl(), .GameKey = "stub-game-key", .ClientVersion = "1"};
    // The client and the test share one store object, which lets StoreHoldsASession see what the
    // client saved or wiped.
    options.TokenStore = _store;
    options.ErrorPresenter = _presenter;
    Await(Nimbo::InitializeAsync(std::move(options)));
    LogIn();
  }

  // Plants the same token in the live session and in the store without sending a login request.
  // Both are needed: a test for a wipe proves nothing about a place that was empty from the start.
  void LogIn() {
    Nimbo::GetRequiredContext()->Session.Update("tok", std::nullopt, "p1", "a1", "taptap", "u1");
    _store->SaveAsync(std::make_shared<NimboStoredSession>(NimboStoredSession{"tok"})).Result();
  }

  // Only runs the network until the task is done. A failure stays in the task until Result is
  // called.
  template <class T>
  static void Await(const Task<T>& task) {
    RunNetworkUntil([&] { return task.IsDone(); });
  }

  // Returns a copy of the caught error. A failure of an unrelated type passes the catch and fails
  // the test, and a success ends in the runtime_error.
  template <class Error, class T>
  static Error FailureOf(const Task<T>& task) {
    Await(task);
    try {
      task.Result();
    } catch (const Error& error) {
      return error;
    }
    throw std::runtime_error("no such failure");
  }

  static bool HasToken() { return Nimbo::GetRequiredContext()->Session.HasAccessToken(); }
  bool StoreHoldsASession() { return _store->LoadAsync().Result() != nullptr; }

  NimboStub _stub;
  std::shared_ptr<NimboPrefsTokenStore> _store = std::make_shared<NimboPrefsTokenStore>();
  std::shared_ptr<RecordingPresenter> _presenter = std::make_shared<RecordingPresenter>();
};

TEST_F(NimboModuleExecutorTest, BeforeInitialisationEveryCallFailsAlikeWhateverItsArguments) {
  EXPECT_THROW(ProbeModule::Checked("").Result(), NimboNotInitializedException);
  EXPECT_THROW(ProbeModule::TokenCall("/fine").Result(), NimboNotInitializedException);
  Initialize();
  // A single blank counts as empty. Before Initialize an empty id gave the not-initialised error,
  // so that check comes ahead of the argument check.
  try {
    ProbeModule::Checked(" ").Result();
    ADD_FAILURE();
  } catch (const NimboArgumentException& error) {
    EXPECT_STREQ(error.what(), "playerId is required.");
    EXPECT_EQ(error.ParamName, "playerId");
  }
  EXPECT_TRUE(HasToken());
}

TEST_F(NimboModuleExecutorTest, AnExpiredSessionOnATokenCallIsWipedAndAnnouncedOnce) {
  Initialize();
  // The HTTP status is 200, so the code 10023 in the body is enough to make this an expired
  // session.
  _stub.FailWith("/fine", 200, 10023, "gone");
  const NimboAuthExpiredException error = FailureOf<NimboAuthExpiredException>(ProbeModule::TokenCall("/fine"));
  EXPECT_EQ(error.Code, 10023);
  EXPECT_STREQ(error.what(), "gone");
  EXPECT_FALSE(HasToken());
  EXPECT_FALSE(StoreHoldsASession());
  EXPECT_THAT(_presenter->Seen, ElementsAre("expired 10023", "OnAuthExpired 10023"));

  // The plain form treats it alike; a missing token is expiry with code 0, and nothing is sent.
  const size_t sent = _stub.Server().Requests().size();
  EXPECT_EQ(FailureOf<NimboAuthExpiredException>(ProbeModule::PlainCall("/fine")).Code, 0);
  EXPECT_EQ(_stub.Server().Requests().size(), sent);
}

TEST_F(NimboModuleExecutorTest, APublicCallLeavesTheSessionToTheCaller) {
  Initialize();
  // The caller gets the same exception type as on a token call, but the token, the stored session
  // and the list all stay as they were.
  _stub.FailWith("/fine", 401, 10001, "token invalid");
  EXPECT_EQ(FailureOf<NimboAuthExpiredException>(ProbeModule::PublicCall("/fine")).Code, 10001);
  EXPECT_TRUE(HasToken());
  EXPECT_TRUE(StoreHoldsASession());
  EXPECT_TRUE(_presenter->Seen.empty());
}

TEST_F(NimboModuleExecutorTest, ABlockingAnswerIsShownOnEveryKindOfCall) {
  Initialize();
  _stub.FailWith("/fine", 503, 10025, "maintenance");
  EXPECT_EQ(FailureOf<NimboMaintenanceException>(ProbeModule::TokenCall("/fine")).Code, 10025);
  EXPECT_EQ(FailureOf<NimboMaintenanceException>(ProbeModule::PublicCall("/fine")).Code, 10025);
  EXPECT_THAT(_presenter->Seen,
              ElementsAre("blocking 10025", "OnBlockingError 10025", "blocking 10025", "OnBlockingError 10025"));
  EXPECT_TRUE(HasToken());

  _presenter->Seen.clear();
  // A fault set without a count goes on failing, as the two calls above show, so it is removed
  // before the next one is set.
  _stub.ClearFaults();
  _stub.FailWith("/fine", 200, 10026, "banned");
  EXPECT_EQ(FailureOf<NimboAccountBannedException>(ProbeModule::PlainCall("/fine")).Code, 10026);
  EXPECT_THAT(_presenter->Seen, ElementsAre("blocking 10026", "OnBlockingError 10026"));
}

TEST_F(NimboModuleExecutorTest, OtherErrorsPassThroughUntouched) {
  Initialize();
  _stub.FailWith("/fine", 400, 10010, "bad");
  const NimboApiException error = FailureOf<NimboApiException>(ProbeModule::TokenCall("/fine"));
  EXPECT_EQ(error.Code, 10010);
  EXPECT_EQ(error.HttpStatus, 400);
  EXPECT_TRUE(_presenter->Seen.empty());
  EXPECT_TRUE(HasToken());
}

TEST_F(NimboModuleExecutorTest, ACallInFlightKeepsItsContextThroughAShutdown) {
  Initialize();
  // The stalled answer holds the call open, and the three frames let it get under way before
  // Shutdown. After Release it must complete with a result, although the client already reports
  // that it is not initialised.
  _stub.Inject("/fine", NimboStub::Fault::Stall, 1);
  const Task<NimboMap> call = ProbeModule::TokenCall("/fine");
  RunFrames(3);
  Nimbo::Shutdown();
  EXPECT_FALSE(Nimbo::IsInitialized());
  _stub.Release();
  Await(call);
  EXPECT_TRUE(call.Result()->empty());
}

}  // namespace
}  // namespace sprout
