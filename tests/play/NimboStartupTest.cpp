#include "engine/core/FrameLoop.h"
#include "engine/host/Application.h"
#include "engine/scene/SceneTree.h"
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

TEST_F(NimboStartupTest, ASilentServerCostsTimeButNotTheHome) {
  ExpectWarning("Nimbo 初始化失败");
  Stub.Inject("/client/bootstrap", NimboStub::Fault::Stall);
  UseServer(Stub.BaseUrl());
  Launch();
  const double launched = FrameLoop::Get().Unscaled();
  RunUntil([&] { return !Stub.Server().Requests().empty(); });
  // The driver keeps pace with a request in flight on the wall clock; frames alone let the cut-off come at once.
  while (Nimbo::IsInitialized() && FrameLoop::Get().Unscaled() - launched < 2 * NimboHttpClient::StallSeconds)
    FrameLoop::Get().RunFrame(1.0 / 60);
  EXPECT_FALSE(Nimbo::IsInitialized());
  const double cutOff = FrameLoop::Get().Unscaled() - launched;
  EXPECT_GE(cutOff, NimboHttpClient::StallSeconds);
  EXPECT_LT(cutOff, NimboHttpClient::StallSeconds + 2);
  RunToHome();
  Stub.Release();
}

}  // namespace
}  // namespace sprout
