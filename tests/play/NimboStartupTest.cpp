#include "engine/core/FrameLoop.h"
#include "engine/host/Application.h"
#include "engine/net/Fetcher.h"
#include "engine/scene/SceneTree.h"
#include "engine/system/Clock.h"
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
  ExpectWarning("Nimbo 初始化失败");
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

}  // namespace
}  // namespace sprout
