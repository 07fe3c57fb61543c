/*
 * Runs the sample console of the Nimbo SDK against a stub server and checks its pages, status
 * texts and log. A test opens the console on a node, presses buttons by their labels, waits until
 * the network work is done, and then reads the console or the stub's own state. Pages follow one
 * another, so the order of presses matters: initialising comes before login, and login before the
 * modules on the home page. The last test needs neither server nor console, as it checks the
 * static text functions.
 */
#include <fstream>
#include <sstream>

#include "devtools/nimbo/NimboQuickStartSample.h"
#include "engine/host/Application.h"
#include "engine/scene/SceneTree.h"
#include "server/Nimbo.h"
#include "server/NimboDefaultErrorDialog.h"
#include "server/core/NimboErrors.h"
#include "support/EngineTest.h"
#include "support/Finger.h"
#include "support/NimboStub.h"

namespace sprout {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;

class NimboQuickStartSampleTest : public EngineTest {
 protected:
  Ref<NimboQuickStartSample> Open(bool autoRun = false) {
    const Ref<Node> node = Node::Create("Console");
    const Ref<NimboQuickStartSample> console = node->AddComponent<NimboQuickStartSample>();
    console->BaseUrl = Stub.BaseUrl();
    // The settings are filled in before the first frame runs, because a console set to run by
    // itself starts without a press and needs them by then.
    console->GameKey = "stub-game-key";
    console->AutoRunOnStart = autoRun;
    RunFrames(2);
    return console;
  }

  // Clicks a button of the current page and waits for its action.
  void Press(const Ref<NimboQuickStartSample>& console, std::string_view label) {
    // Fails when the press is not accepted, for example because the page shown has no such button.
    ASSERT_TRUE(console->Press(label)) << label << " on page " << int(console->Page());
    // A press only starts the action. Without this wait the checks would read the state from
    // before the answer.
    RunNetworkUntil([&] { return !console->IsBusy(); });
    RunFrames(1);
  }

  // Needs at least one logged line, since back() on an empty list is undefined.
  static std::string LastLog(const Ref<NimboQuickStartSample>& console) { return console->Logs().back(); }

  // Belongs to the test and not to the engine, so it outlives a Restart and still knows the
  // players and sessions.
  NimboStub Stub;
};

TEST_F(NimboQuickStartSampleTest, WalksThroughEveryModule) {
  const Ref<NimboQuickStartSample> console = Open();
  EXPECT_EQ(console->Page(), SamplePage::Initialize);
  EXPECT_EQ(console->StatusText(), "等待开始");
  Press(console, "初始化");
  EXPECT_EQ(console->Page(), SamplePage::Login);
  EXPECT_THAT(console->Logs(), Contains(EndsWith("事件: 初始化完成")));
  Press(console, "登录");
  EXPECT_EQ(console->Page(), SamplePage::Home);
  EXPECT_EQ(console->StatusText(), "执行成功: 登录");
  EXPECT_THAT(console->Logs(), Contains(EndsWith("事件: 登录完成")));

  // A save slot goes up and comes back.
  Press(console, "云存档");
  EXPECT_EQ(console->Page(), SamplePage::Archive);
  const std::string saved = console->ArchiveContent;
  Press(console, "上传存档");
  EXPECT_EQ(console->StatusText(), "执行成功: 上传存档");
  // The first upload makes version 1, and the console takes it over as the base for the next
  // upload.
  EXPECT_EQ(console->ArchiveBaseVersion, "1");
  // Changes the local text, so that the saved one can only come back through the download.
  console->ArchiveContent = "changed";
  Press(console, "下载存档");
  EXPECT_EQ(console->ArchiveContent, saved);
  console->ArchiveSlotNo = "x";
  // The error must be announced before the press that logs it.
  ExpectError("[NimboQuickStartSample] 获取元信息 失败");
  Press(console, "获取元信息");
  // A slot number that is not an integer is refused with the name of the field in the message.
  EXPECT_EQ(console->ErrorText(), "invalid_argument: ArchiveSlotNo 必须是合法整数。");
  Press(console, "返回主页");

  // A score above 32 bits goes up by one.
  Press(console, "排行榜");
  // Larger than 4294967295, the most that 32 bits hold, so a narrower type anywhere on the way
  // would change the score.
  console->SubmitScoreValue = "5000000000";
  Press(console, "分数 +1 并提交");
  EXPECT_EQ(Stub.Inspect([](NimboStub::State& state) { return state.Scores["season-score"].begin()->second; }),
            5000000001);
  // The field takes over the submitted score, so another press would count on from there.
  EXPECT_EQ(console->SubmitScoreValue, "5000000001");
  Press(console, "返回主页");

  // Another player's space gets a like.
  const std::string other = Stub.Inspect(
      [&](NimboStub::State& state) { return Stub.FindOrAddPlayer(state, "tap", "tap_user_20002").PlayerId; });
  Press(console, "空间");
  console->SpacePlayerId = other;
  Press(console, "前往该用户空间");
  EXPECT_EQ(console->StatusText(), "执行成功: 前往该用户空间");
  Press(console, "点赞");
  // Counted on the server and in the other player's space, not in that of the one who gave the
  // like.
  EXPECT_EQ(Stub.Inspect([&](NimboStub::State& state) { return state.Spaces[other].LikedBy.size(); }), 1u);
  Press(console, "返回我的空间");
  Press(console, "返回主页");
  Press(console, "退出登录");
  EXPECT_EQ(console->Page(), SamplePage::Login);
}

TEST_F(NimboQuickStartSampleTest, ARestartRestoresTheSessionWithoutATokenInAnyFile) {
  const Ref<NimboQuickStartSample> console = Open();
  Press(console, "初始化");
  Press(console, "登录");
  // Copied before quitting, so that it can still be compared once the engine has been restarted.
  const std::string token = *Nimbo::AccessToken();
  Application::Get().Quit();
  Restart();

  const Ref<NimboQuickStartSample> again = Open();
  Press(again, "初始化");
  // Initialising alone leads past the login page, because the stored session is taken up again.
  EXPECT_EQ(again->Page(), SamplePage::Home);
  EXPECT_TRUE(Nimbo::IsLoggedIn());
  for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder())) {
    if (!entry.is_regular_file()) continue;
    // Read as raw bytes, so the search also covers files that are not text.
    std::ifstream file(entry.path(), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_THAT(text.str(), testing::Not(HasSubstr(token))) << entry.path();
  }
}

TEST_F(NimboQuickStartSampleTest, TheSmokeRunStartsByItself) {
  const Ref<NimboQuickStartSample> console = Open(true);
  // No button is pressed here: the run started in the frames of Open, and only its end is waited
  // for.
  RunNetworkUntil([&] { return !console->IsBusy(); });
  EXPECT_EQ(console->Page(), SamplePage::Home);
  EXPECT_THAT(LastLog(console), EndsWith("执行成功: 自动冒烟"));
  EXPECT_THAT(console->Logs(), Contains(EndsWith("事件: 登录完成")));
}

TEST_F(NimboQuickStartSampleTest, TheBlockingDialogOnlyLogsItsPress) {
  ExpectError("[Nimbo] Blocking error: 服务正在维护，请稍后再试。");
  ExpectError("[NimboQuickStartSample] 初始化 失败");
  // Set before the console opens, so that its first request already meets the maintenance answer.
  Stub.Inspect([](NimboStub::State& state) { state.MaintenanceMode = true; });
  const Ref<NimboQuickStartSample> console = Open();
  Press(console, "初始化");
  EXPECT_EQ(console->Page(), SamplePage::Initialize);
  EXPECT_EQ(console->ErrorText(), "NimboMaintenanceException: Server is under maintenance.");
  EXPECT_THAT(console->Logs(), Contains(EndsWith("事件: 阻断错误 | Server is under maintenance.")));
  ASSERT_TRUE(NimboDefaultErrorDialog::IsVisible());
  // Gives the dialog time to appear and settle before it is tapped.
  RunFrames(30);
  for (const std::shared_ptr<Node>& top : SceneTree::Get().TopNodes()) {
    // The dialog stands under a top node of its own, outside the console's node, so it is looked
    // up by its host name.
    if (top->Name() == NimboDefaultErrorDialog::HostName) Finger::Tap(*top->Find("Root/Stage/Panel/Confirm"));
  }
  RunSeconds(0.5);
  // The confirm button asks for an exit, but here the request ends up as a log line and the
  // application goes on.
  EXPECT_FALSE(Application::Get().IsQuitRequested());
  EXPECT_THAT(LastLog(console), EndsWith("Nimbo 请求退出。"));
}

TEST(NimboSampleTextTest, PrintsErrorsAndRecordsByName) {
  const auto inner = std::make_exception_ptr(std::runtime_error("socket closed"));
  // The cause held inside an exception is printed on a line of its own below it, with the bare
  // type name in front.
  EXPECT_EQ(NimboQuickStartSample::FormatException(std::make_exception_ptr(NimboNetworkException("断开了", inner))),
            "NimboNetworkException: 断开了\nruntime_error: socket closed");
  EXPECT_EQ(NimboQuickStartSample::FormatException(nullptr), "未知错误");
  NimboArchiveMeta meta;
  meta.SlotNo = 2;
  meta.Checksum = "abc";
  // Fields that were not set are printed too, numbers as 0 and the missing time as null.
  EXPECT_EQ(NimboQuickStartSample::FormatRecord(&meta),
            "SlotNo:\n  2\nVersion:\n  0\nChecksum:\n  abc\nSizeBytes:\n  0\nUpdatedAt:\n  null");
  EXPECT_EQ(NimboQuickStartSample::FormatRecord<NimboArchiveMeta>(nullptr), "null");
  // An empty object gets a dash, so that its place does not stay blank.
  EXPECT_EQ(NimboQuickStartSample::FormatValue(NimboValue(NimboObject{})), "-");
  NimboValue deep = "bottom";
  for (int level = 0; level < 8; ++level)
    deep = NimboValue(NimboList{deep});
  // Eight lists lie around the text. Printing stops before it gets there and puts dots in place of
  // the rest, which also bounds the output for deeper values.
  EXPECT_THAT(NimboQuickStartSample::FormatValue(deep), EndsWith("          ..."));
}

}  // namespace
}  // namespace sprout
