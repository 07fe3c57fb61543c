#include <mutex>
#include <optional>

#include "engine/core/FrameLoop.h"
#include "engine/host/Application.h"
#include "engine/net/Fetcher.h"
#include "engine/scene/SceneTree.h"
#include "engine/system/Clock.h"
#include "game/startup/boot/BeginStaticPanel.h"
#include "server/Nimbo.h"
#include "server/NimboDefaultErrorDialog.h"
#include "server/core/NimboHttpClient.h"
#include "support/BootTest.h"
#include "support/NimboStub.h"

namespace sprout {
namespace {

// The game's start with the game server in its settings.
class NimboStartupTest : public BootTest {
 protected:
  void UseServer(const std::string& baseUrl) {
    UseSettings({{"NimboBaseUrl", baseUrl}, {"NimboGameKey", "stub-game-key"}});
  }

  NimboStub Stub;
};

TEST_F(NimboStartupTest, StartsTheClientOnTheWayHome) {
  UseServer(Stub.BaseUrl());
  Launch();
  RunToHome();
  EXPECT_TRUE(Nimbo::IsInitialized());
  EXPECT_EQ(Stub.Server().Requests().at(0).Path, "/api/client/bootstrap");
}

TEST_F(NimboStartupTest, MaintenanceShowsTheDialogWhoseButtonQuits) {
  ExpectError("[Nimbo] Blocking error: 服务正在维护，请稍后再试。");
  ExpectWarning("Nimbo 初始化失败");
  Stub.Inspect([](NimboStub::State& state) {
    state.MaintenanceMode = true;
    state.MaintenanceMessage = "今晚十点停服";
  });
  UseServer(Stub.BaseUrl());
  Launch();
  RunUntil([] { return NimboDefaultErrorDialog::IsVisible(); });
  Do("run 1");
  const std::string texts = Do("look").dump();
  EXPECT_THAT(texts, testing::HasSubstr("服务维护中"));
  EXPECT_THAT(texts, testing::Not(testing::HasSubstr("今晚十点停服")));
  Do("tap Confirm");
  Do("run 0.5");
  EXPECT_TRUE(HasQuit());
}

TEST_F(NimboStartupTest, AServerThatIsAbsentOrAnswersHtmlDoesNotStopTheGame) {
  // The launch says that it goes on without the server.
  ExpectWarning("[GameManager] Nimbo 初始化失败，后续流程继续：");
  Stub.Inject("/client/bootstrap", NimboStub::Fault::Html);
  UseServer(Stub.BaseUrl());
  Launch();
  RunToHome();
  EXPECT_FALSE(Nimbo::IsInitialized());
  Do("quit");

  UseServer("http://127.0.0.1:1");
  Launch();
  RunToHome();
  EXPECT_FALSE(Nimbo::IsInitialized());
}

// A server that says nothing, and one that keeps sending a byte now and then, hold the launch for the same wait.
TEST_F(NimboStartupTest, ASilentOrTricklingServerCostsTimeButNotTheHome) {
  ExpectWarning("Nimbo 初始化失败");
  for (const NimboStub::Fault fault : {NimboStub::Fault::Stall, NimboStub::Fault::Trickle}) {
    SCOPED_TRACE(int(fault));
    Stub.Inject("/client/bootstrap", fault);
    UseServer(Stub.BaseUrl());
    Launch();
    const double launched = Clock::RealSeconds();
    const size_t asked = Stub.Server().Requests().size();
    RunUntil([&] { return Stub.Server().Requests().size() > asked; });
    // Each frame waits for what the server sends and counts for a second, so that a trickle keeps the request moving
    // as it would in real time.
    while (Nimbo::IsInitialized() && Clock::RealSeconds() - launched < 2 * NimboHttpClient::DeadlineSeconds) {
      Fetcher::WaitForNetwork(0.25);
      Clock::Jump(1 - FrameLoop::LongestFrame);
      FrameLoop::Get().RunFrame(1);
    }
    EXPECT_FALSE(Nimbo::IsInitialized());
    const double cutOff = Clock::RealSeconds() - launched;
    EXPECT_GE(cutOff, std::min(NimboHttpClient::StallSeconds, NimboHttpClient::DeadlineSeconds));
    EXPECT_LT(cutOff, NimboHttpClient::DeadlineSeconds + 2);
    RunToHome();
    Stub.Release();
    Stub.ClearFaults();
    Do("quit");
  }
}

// Answers each request a little before the client gives up on it, by the client's own clock, and holds the first login
// past that.
class LateServer {
 public:
  // Time enough for the answer to reach the client before its deadline, given the frames below: each answer comes
  // 14 s after the request was seen, by the client's clock.
  static constexpr double Margin = 1;

  explicit LateServer(NimboStub& stub) : _stub(stub) {
    _stub.Shape([this](const StubRequest& request, StubAnswer& answer) { Hold(request, answer); });
  }
  ~LateServer() { _stub.Shape(nullptr); }
  LateServer(const LateServer&) = delete;
  LateServer& operator=(const LateServer&) = delete;

  // On the test's thread, each frame.
  void LetGoWhatIsDue(double now) {
    const std::lock_guard lock(_mutex);
    for (Waiting& waiting : _waiting) {
      if (!waiting.Since) waiting.Since = now;
      if (now - *waiting.Since >= NimboHttpClient::DeadlineSeconds - Margin) *waiting.Gate = true;
    }
    std::erase_if(_waiting, [](const Waiting& waiting) { return bool(*waiting.Gate); });
  }

 private:
  struct Waiting {
    std::shared_ptr<std::atomic<bool>> Gate;
    std::optional<double> Since;
  };

  void Hold(const StubRequest& request, StubAnswer& answer) {
    const std::lock_guard lock(_mutex);
    if (request.Path == "/api/auth/login/exchange" && !std::exchange(_hasHeldALogin, true)) {
      answer.Held = true;
      return;
    }
    answer.HeldUntil = std::make_shared<std::atomic<bool>>(false);
    _waiting.push_back({answer.HeldUntil, {}});
  }

  NimboStub& _stub;
  std::mutex _mutex;
  std::vector<Waiting> _waiting;
  bool _hasHeldALogin = false;
};

enum class Misbehaviour { None, EveryAnswerTrickles, TheSpacesVersionTrickles, LateExpiredAndAHeldLogin };

struct StoreRow {
  Misbehaviour Server;
  // Of the client's deadline, on the way home.
  int Waits;
  std::string_view TestName;
};

// The store's channel.
class NimboStoreChannelTest : public NimboStartupTest {
 protected:
  // What a launch takes to reach the home with a server that answers at once: the boot, since these settings name no
  // time server.
  static constexpr double Unhurried = 6;

  NimboStoreChannelTest() {
    UseSettings({{"NimboBaseUrl", Stub.BaseUrl()},
                 {"NimboGameKey", "stub-game-key"},
                 {"Channel", "Taptap"},
                 {"TapClientId", "client"}});
  }

  void SignInOnce() {
    Launch();
    RunUntil([this] { return CanTap("Login"); });
    Do("tap Login");
    RunToHome();
    RunNetworkUntil([] { return Nimbo::IsLoggedIn(); });
    Do("quit");
  }

  // Frames of a sixtieth of a second, each of which lets the network catch up, so that the client's clock runs with the
  // game's, as it would on a phone. Gives the seconds that it took by that clock.
  double RunByTheClientsClock(const std::function<bool()>& condition) {
    constexpr double Frame = 1.0 / 60;
    const double start = Clock::RealSeconds();
    while (!condition() && !HasQuit() && Clock::RealSeconds() - start < 8 * NimboHttpClient::DeadlineSeconds) {
      if (Late) Late->LetGoWhatIsDue(Clock::RealSeconds());
      if (Fetcher::IsBusy()) Fetcher::WaitForNetwork(0.002);
      FrameLoop::Get().RunFrame(Frame);
    }
    EXPECT_TRUE(condition()) << "in state " << EnumName(State());
    return Clock::RealSeconds() - start;
  }

  // Of the requests after the first that many.
  long BootstrapsSince(size_t asked) {
    const std::vector<StubRequest> requests = Stub.Server().Requests();
    return std::count_if(requests.begin() + ptrdiff_t(asked), requests.end(),
                         [](const StubRequest& request) { return request.Path == "/api/client/bootstrap"; });
  }

  std::optional<LateServer> Late;
};

// A new player taps the store's login on a boot screen that waited for a trickling server once, and the tap costs no
// further wait.
TEST_F(NimboStoreChannelTest, TheLoginComesAfterOneWaitAndItsTapCostsNone) {
  ExpectWarning("Nimbo 初始化失败");
  Stub.Inject("/", NimboStub::Fault::Trickle);
  Launch();
  EXPECT_LT(RunByTheClientsClock([this] { return CanTap("Login"); }), NimboHttpClient::DeadlineSeconds + Unhurried);
  Do("tap Login");
  EXPECT_LT(RunByTheClientsClock([] { return State() == GameState::GameHome && !BeginStaticPanel::Exists(); }),
            Unhurried);
  EXPECT_EQ(BootstrapsSince(0), 1);
  Do("quit");
}

// The server has forgotten the session of an earlier launch and does not answer its check. The home comes after the
// bootstrap's and the check's waits; behind it the game logs in again by itself and publishes the room, and no dialog
// says that the login has expired.
TEST_F(NimboStoreChannelTest, AForgottenSessionIsRenewedBehindTheHomeWithoutADialog) {
  SignInOnce();
  Stub.Inspect([](NimboStub::State& state) {
    state.Tokens.clear();
    return 0;
  });
  Stub.Inject("/player/me", NimboStub::Fault::Stall, 1);
  ExpectWarning("Nimbo 初始化失败");
  ExpectWarning("[CollectionRoomCloudService] Nimbo 登录态已失效：token invalid");
  ExpectWarning("[CollectionRoomCloudService] 刷新我的 Space 版本失败：token invalid");
  const size_t asked = Stub.Server().Requests().size();
  Launch();
  EXPECT_LT(RunByTheClientsClock([] { return State() == GameState::GameHome && !BeginStaticPanel::Exists(); }),
            2 * NimboHttpClient::DeadlineSeconds + Unhurried);
  const auto since = [&](std::string_view method, std::string_view path) {
    const std::vector<StubRequest> requests = Stub.Server().Requests();
    return std::count_if(requests.begin() + ptrdiff_t(asked), requests.end(),
                         [&](const StubRequest& request) { return request.Method == method && request.Path == path; });
  };
  bool dialogSeen = false;
  RunByTheClientsClock([&] {
    dialogSeen = dialogSeen || NimboDefaultErrorDialog::IsVisible();
    return since("PUT", "/api/spaces/me/content") >= 1;
  });
  EXPECT_FALSE(dialogSeen);
  EXPECT_EQ(since("POST", "/api/auth/login/exchange"), 1);
  EXPECT_TRUE(Nimbo::IsLoggedIn());
  Do("quit");
}

// Launched by a player who signed in to the store and to the game server on an earlier launch.
class NimboStoreStartupTest : public NimboStoreChannelTest, public testing::WithParamInterface<StoreRow> {};

TEST_P(NimboStoreStartupTest, ReachesTheHomeWithinTheWaitsOfItsServer) {
  SignInOnce();
  switch (GetParam().Server) {
    case Misbehaviour::None:
      break;
    case Misbehaviour::EveryAnswerTrickles:
      ExpectWarning("Nimbo 初始化失败");
      Stub.Inject("/", NimboStub::Fault::Trickle);
      break;
    case Misbehaviour::TheSpacesVersionTrickles:
      Stub.Inject("/spaces/by-login", NimboStub::Fault::Trickle);
      break;
    case Misbehaviour::LateExpiredAndAHeldLogin:
      Stub.FailWith("/player/me", 401, 10001, "token expired", 1);
      Late.emplace(Stub);
      break;
  }
  const size_t asked = Stub.Server().Requests().size();
  Launch();
  const double seconds =
      RunByTheClientsClock([] { return State() == GameState::GameHome && !BeginStaticPanel::Exists(); });
  EXPECT_LT(seconds, GetParam().Waits * NimboHttpClient::DeadlineSeconds + Unhurried);
  if (GetParam().Server == Misbehaviour::EveryAnswerTrickles) {
    // The start that failed is not made again before the boot screen has gone, and is once the home is up.
    EXPECT_EQ(BootstrapsSince(asked), 1);
    RunByTheClientsClock([&] { return BootstrapsSince(asked) == 2; });
  }
  if (GetParam().Server == Misbehaviour::LateExpiredAndAHeldLogin) {
    // Each late answer was taken: the bootstrap's led to the session's check, and the check's to the login.
    const std::vector<StubRequest> requests = Stub.Server().Requests();
    EXPECT_GE(std::count_if(requests.begin() + ptrdiff_t(asked), requests.end(),
                            [](const StubRequest& request) { return request.Path == "/api/auth/login/exchange"; }),
              1);
  }
  // The login that the way home did not wait for comes behind it.
  if (GetParam().Server != Misbehaviour::EveryAnswerTrickles) RunByTheClientsClock([] { return Nimbo::IsLoggedIn(); });
  Do("quit");
}

INSTANTIATE_TEST_SUITE_P(
    EachServer, NimboStoreStartupTest,
    testing::Values(StoreRow{Misbehaviour::None, 0, "Answering"},
                    StoreRow{Misbehaviour::EveryAnswerTrickles, 1, "Trickling"},
                    StoreRow{Misbehaviour::TheSpacesVersionTrickles, 0, "TricklingTheSpacesVersion"},
                    StoreRow{Misbehaviour::LateExpiredAndAHeldLogin, 3, "LateExpiredAndHoldingALogin"}),
    [](const testing::TestParamInfo<StoreRow>& info) { return std::string(info.param.TestName); });

}  // namespace
}  // namespace sprout
