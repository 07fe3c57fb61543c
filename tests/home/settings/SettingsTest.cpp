/*
 * Checks the settings panel and the helper that turns a server configuration into a QQ group link.
 * The helper's own tests are plain calls on hand-made configurations, while the panel tests load
 * an account, open the panel and tap its nodes by name. Links that a tap opens land in a recording
 * opener. For the test of overlapping requests a stub server holds each configuration answer back,
 * so the test decides how taps, closings and answers follow one another. The last test launches
 * the game, changes a volume, quits and launches again.
 */
#include <atomic>
#include <mutex>

#include "engine/core/Singletons.h"
#include "engine/host/Application.h"
#include "framework/json/QJsonUtility.h"
#include "framework/settings/GameGlobalConfig.h"
#include "game/startup/account/Account.h"
#include "game/startup/audio/AudioManager.h"
#include "home/settings/AgreementPanel.h"
#include "home/settings/QQGroupJumpHelper.h"
#include "home/settings/SettingPanel.h"
#include "platform/device/SystemOpener.h"
#include "server/Nimbo.h"
#include "support/Accounts.h"
#include "support/BootTest.h"
#include "support/NimboStub.h"
#include "support/PanelTest.h"
#include "ui/view/UIManager.h"

namespace sprout {
namespace {

using Helper = QQGroupJumpHelper;

// Letters, digits and underscores only, which percent-encoding leaves alone, so the same text is
// expected in plain and in encoded links.
const std::string Key = "Ab3_dEf9Ab3_dEf9Ab3_dEf9Ab3_dEf9";

// The value is the map's single entry, so a case turns on the form of that value alone.
NimboConfigMap ConfigOf(NimboValue value) {
  NimboConfigMap config;
  config[std::string(Helper::DynamicConfigKey)] = std::move(value);
  return config;
}

// Parsing beforehand hands the helper an object. A string that holds JSON is a separate case,
// which the helper has to parse itself.
NimboValue ObjectOf(std::string_view json) {
  return NimboJson::Deserialize(json);
}

// The rows pin the rules of the search. Bare text is trimmed, and JSON inside text is parsed. An
// object with one member yields that member whatever its name, so {"anything": key} resolves,
// while {"a": "1", "b": "2"} gives nothing. In {"id": "second", "groupKey": key} the group key
// wins although it stands second. A number is taken as its text, 12345 as "12345".
TEST(QQGroupJumpHelperTest, TheGroupIsFoundInEachFormTheServerMayGive) {
  const std::string webLink = std::string(Helper::WebPrefix) + Key;
  const struct {
    std::string Name;
    NimboValue Value;
    std::optional<std::string> Target;
  } cases[] = {
      {"a bare key", NimboValue("  " + Key + " "), Key},
      {"a web link", NimboValue(webLink), webLink},
      {"JSON text with a link", NimboValue(R"({"url": ")" + webLink + R"("})"), webLink},
      {"an object of one member", ObjectOf(R"({"anything": ")" + Key + R"("})"), Key},
      {"a member that comes first", ObjectOf(R"({"id": "second", "groupKey": ")" + Key + R"("})"), Key},
      {"a nested object", ObjectOf(R"({"key": {"inner": ")" + Key + R"("}})"), Key},
      {"an object of two other members", ObjectOf(R"({"a": "1", "b": "2"})"), std::nullopt},
      {"blank text", NimboValue("   "), std::nullopt},
      {"a number", NimboValue(12345), "12345"},
      {"null", NimboValue(), std::nullopt},
  };
  for (const auto& item : cases) {
    const NimboConfigMap config = ConfigOf(item.Value);
    EXPECT_EQ(Helper::TryResolveGroupTarget(&config), item.Target) << item.Name;
  }
  EXPECT_EQ(Helper::TryResolveGroupTarget(nullptr), std::nullopt);
  const NimboConfigMap empty;
  EXPECT_EQ(Helper::TryResolveGroupTarget(&empty), std::nullopt);
}

TEST(QQGroupJumpHelperTest, BadJsonIsWarnedOfAndTakenAsItStands) {
  // The text does not parse, so the helper warns and then treats it like a bare key. The expected
  // warning is announced before the call that logs it.
  ExpectWarning("解析 qqGroup_android JSON 失败");
  const NimboConfigMap config = ConfigOf(NimboValue("{bad json}"));
  EXPECT_EQ(Helper::TryResolveGroupTarget(&config), "{bad json}");
}

TEST(QQGroupJumpHelperTest, LinksAreBuiltFromTheKeyOrTakenAsGiven) {
  EXPECT_EQ(Helper::BuildWebUrl(Key), std::string(Helper::WebPrefix) + Key);
  EXPECT_EQ(Helper::BuildSchemeUrl(Key), Helper::SchemePrefix() + Key);
  // The scheme link carries an encoded web link inside it: "%3A%2F%2F" is "://" and the closing
  // "k%3D" is "k=". A key appended to the prefix therefore becomes the value of k once the inner
  // link is decoded.
  EXPECT_TRUE(Helper::SchemePrefix().starts_with("mqqopensdkapi://bizAgent/qm/qr?url=http%3A%2F%2F"));
  EXPECT_TRUE(Helper::SchemePrefix().ends_with("k%3D"));

  const std::string webLink = std::string(Helper::WebPrefix) + Key;
  EXPECT_EQ(Helper::BuildWebUrl(webLink), webLink);
  // A web link is first reduced to its key. Appending it whole would put a second address behind
  // "k=".
  EXPECT_EQ(Helper::BuildSchemeUrl(webLink), Helper::SchemePrefix() + Key);
  const std::string scheme = Helper::SchemePrefix() + Key;
  EXPECT_EQ(Helper::BuildSchemeUrl(scheme), scheme);
  // The key of an encoded link is found once it is decoded.
  EXPECT_EQ(Helper::ExtractGroupKey("x?url=http%3A%2F%2Fhost%2Fqr%3Fk%3D" + Key), Key);
  // "k=" is sought anywhere, as the end of another key too.
  EXPECT_EQ(Helper::ExtractGroupKey("x?pk=abc&k=def"), "abc");
  // No two hex digits follow the percent sign, so there is nothing to decode and the text comes
  // back unchanged.
  EXPECT_EQ(Helper::TryUnescape("100%"), "100%");
}

TEST(QQGroupJumpHelperTest, TheDescriptionSaysWhatTheConfigurationHolds) {
  // Four states must read differently: no map, a map without the field, a field that holds null,
  // and a value, which is given with its type.
  EXPECT_EQ(Helper::DescribeConfig(nullptr), "null");
  const NimboConfigMap empty;
  EXPECT_EQ(Helper::DescribeConfig(&empty), "缺少字段 qqGroup_android");
  const NimboConfigMap none = ConfigOf(NimboValue());
  EXPECT_EQ(Helper::DescribeConfig(&none), "qqGroup_android=null");
  const NimboConfigMap text = ConfigOf(NimboValue("abc"));
  EXPECT_EQ(Helper::DescribeConfig(&text), "qqGroup_android 类型=String 值=abc");
}

class SettingPanelTest : public PanelTest {
 protected:
  // The panel takes its slider positions from the account, so the account has to be loaded before
  // a test opens the panel.
  SettingPanelTest() { LoadAccountAndStartClock(); }

  // Does not advance the clock. A test can thus look at the panel in its first moments, and one
  // that needs the opening motion finished runs the clock itself.
  void Open() {
    Views().OpenView(UIPanel::SettingPanel);
    _panel = Views().GetViewModule<SettingPanel>(UIPanel::SettingPanel);
  }
  static AccountSystemData& System() { return *Account::Instance()->AccountSystemData; }
  // Each row has a node named "Slider", so the search has to start from the row and not from the
  // panel.
  static GameSlider& Slider(std::string_view row) {
    return *NodeOf(UIPanel::SettingPanel, row).FindDescendant("Slider")->GetComponent<GameSlider>();
  }
  static void Tap(std::string_view name) { NodeOf(UIPanel::SettingPanel, name).GetComponent<Button>()->Clicked.Emit(); }
  // The cast holds only while the test set-up has a RecordingOpener behind SystemOpener.
  static RecordingOpener& Opener() { return static_cast<RecordingOpener&>(SystemOpener::Get()); }

  Ref<SettingPanel> _panel;
};

// That the volumes are kept is seen across a quit, below: the audio manager stores them once start-up has set it up.
TEST_F(SettingPanelTest, TheSlidersTravelToTheStoredValuesWhichTakeEffectAtOnce) {
  // The sliders show a hundred times the stored value: 0.4 appears as 40, and moving the music
  // slider to 75 stores 0.75.
  System().BGMValue = 0.4f;
  System().SEValue = 0.6f;
  System().ShakeValue = 0.2f;
  Open();
  // One second covers the sliders' travel and also the time in which the panel ignores the
  // vibration slider. Set any earlier, the 0 given to "Shake" below could be ignored.
  RunSeconds(1);
  EXPECT_FLOAT_EQ(Slider("Music").Value(), 40);
  EXPECT_FLOAT_EQ(Slider("Sound").Value(), 60);
  EXPECT_FLOAT_EQ(Slider("Shake").Value(), 20);

  Slider("Music").SetValue(75);
  Slider("Sound").SetValue(10);
  Slider("Shake").SetValue(0);
  EXPECT_FLOAT_EQ(AudioManager::Instance()->MusicValue(), 0.75f);
  EXPECT_FLOAT_EQ(AudioManager::Instance()->SoundValue(), 0.1f);
  EXPECT_FLOAT_EQ(System().ShakeValue, 0);
  Tap("Back");
  RunSeconds(MotionSeconds);
  EXPECT_FALSE(Views().IsOpenedView(UIPanel::SettingPanel));
  EXPECT_TRUE(Account::Instance()->IsDirty(SaveData::System));
}

TEST_F(SettingPanelTest, OnlyTheNewestOpeningEndsTheQuietOfTheVibrationSlider) {
  Open();
  EXPECT_TRUE(_panel->IsIgnoringShakeChange());
  // Counted from the first opening, the panel closes at 0.2, opens again at 0.3 and is looked at
  // near 0.45 and 0.75. The first opening's release has come due by 0.45 and must not end the
  // second one's quiet, which began at 0.3 and is over by 0.75.
  RunSeconds(0.2);
  Views().CloseView(UIPanel::SettingPanel);
  EXPECT_FALSE(_panel->IsIgnoringShakeChange());
  RunSeconds(0.1);
  Open();
  EXPECT_TRUE(_panel->IsIgnoringShakeChange());
  // The first opening's release falls due now, and is stale.
  RunSeconds(0.15);
  EXPECT_TRUE(_panel->IsIgnoringShakeChange());
  RunSeconds(0.3);
  EXPECT_FALSE(_panel->IsIgnoringShakeChange());
}

TEST_F(SettingPanelTest, WithoutAddressesTheAgreementsAreTheGamesOwnPages) {
  Open();
  RunSeconds(MotionSeconds);
  Tap("Privacy");
  RunSeconds(MotionSeconds);
  ASSERT_TRUE(Views().IsOpenedView(UIPanel::AgreementPanel));
  EXPECT_EQ(NodeOf(UIPanel::AgreementPanel, "Title").GetComponent<Label>()->Text(), "隐私政策");
  EXPECT_EQ(NodeOf(UIPanel::AgreementPanel, "Text").GetComponent<Label>()->Text(),
            LocalAgreementConfig::Instance()->PrivacyText);
  EXPECT_TRUE(Opener().Links.empty());

  // The address is set while the panel is already open, so it has to be read at the tap. Tap emits
  // the click directly, which is why the agreement page still open does not stand in its way.
  GameGlobalConfig::Instance()->UserAgreementUrl = "https://example.org/service.htm";
  Tap("Service");
  EXPECT_THAT(Opener().Links, testing::ElementsAre("https://example.org/service.htm"));
}

TEST_F(SettingPanelTest, TheVersionGoesIntoTheLabelsPlaceholder) {
  // The version, the build and a last number become one text for {0}: "1.2.0", "15" and 1 give
  // "1.2.0.[15.1]".
  EXPECT_EQ(SettingPanel::FormatVersion("版本 {0}", "1.2.0", "15", 1), "版本 1.2.0.[15.1]");
  Open();
  RunSeconds(MotionSeconds);
  const std::string shown = NodeOf(UIPanel::SettingPanel, "Version").GetComponent<Label>()->Text();
  // The comparison stops at the bracket, so the test does not depend on the numbers inside it.
  EXPECT_TRUE(shown.starts_with(std::string("版本 ") + Application::Version + ".[")) << shown;
}

TEST_F(SettingPanelTest, TheGroupButtonFallsBackOnTheBuildsKeyAndTheWebPage) {
  GameGlobalConfig::Instance()->QQGroupKey = Key;
  Open();
  RunSeconds(MotionSeconds);
  // Two fallbacks follow each other. Without a running Nimbo the build's own key is used, and
  // without QQ installed the web page opens in place of the app's link. The recorder therefore
  // holds the web link alone.
  ExpectWarning("[SettingPanel] Nimbo 未初始化，使用本地QQ群兜底。");
  ExpectWarning("QQ 未安装");
  Tap("QQ");
  RunSeconds(0.1);
  EXPECT_THAT(Opener().Links, testing::ElementsAre(std::string(Helper::WebPrefix) + Key));
}

TEST_F(SettingPanelTest, AnEmptyGroupKeyOpensNothing) {
  GameGlobalConfig::Instance()->QQGroupKey.clear();
  Open();
  RunSeconds(MotionSeconds);
  ExpectWarning("[SettingPanel] Nimbo 未初始化，使用本地QQ群兜底。");
  // No warning about QQ is expected here: the jump ends at the empty key, before the app's link is
  // tried.
  ExpectWarning("[SettingPanel] QQ群 key 为空，取消跳转。");
  Tap("QQ");
  RunSeconds(0.1);
  EXPECT_TRUE(Opener().Links.empty());
}

// The group's configuration comes from a server that takes its time: more taps meanwhile ask nothing more. An answer
// that comes after the panel has closed opens no link; one that comes after it has closed and opened again, and been
// tapped again, opens the link for that tap.
TEST_F(SettingPanelTest, TheGroupIsAskedForOnceAtATimeAndOpensForTheLatestTap) {
  // Each answer of the configuration waits for its own word.
  std::mutex mutex;
  // One flag for each configuration request, in order of arrival. The stub's handler appends to
  // the list and the test reads it, so both take the mutex. The flags are atomic because they are
  // also read outside it.
  std::vector<std::shared_ptr<std::atomic<bool>>> gates;
  NimboStub stub;
  // With a server configured, a tap asks it for the group first, and the build's key set below
  // serves only as the fallback.
  GameGlobalConfig::Instance()->NimboBaseUrl = stub.BaseUrl();
  GameGlobalConfig::Instance()->NimboGameKey = "stub-game-key";
  GameGlobalConfig::Instance()->QQGroupKey = Key;
  // Counts the configuration requests alone, so other paths the client asks for do not disturb the
  // numbers.
  const auto asked = [&stub] {
    const std::vector<StubRequest> requests = stub.Server().Requests();
    return std::ranges::count(requests, std::string("/api/config/current"), &StubRequest::Path);
  };
  stub.Shape([&](const StubRequest& request, StubAnswer& answer) {
    if (request.Path != "/api/config/current") return;
    const std::lock_guard lock(mutex);
    answer.HeldUntil = gates.emplace_back(std::make_shared<std::atomic<bool>>(false));
  });
  // Lets the newest request be answered. The list must not be empty, so each call comes after a
  // wait for the request to arrive.
  const auto answer = [&] {
    const std::lock_guard lock(mutex);
    *gates.back() = true;
  };

  // The answers are empty, so the build's key stands in.
  ExpectWarning("[SettingPanel] 动态QQ群配置未解析成功");
  ExpectWarning("QQ 未安装");
  // In the first pass the panel is still closed when the answer comes, and no link opens. In the
  // second it has been reopened and tapped: that tap sends no request of its own but takes over
  // the one under way, so the same answer opens exactly one link.
  for (const bool reopened : {false, true}) {
    SCOPED_TRACE(reopened);
    const int before = int(asked());
    Open();
    RunSeconds(MotionSeconds);
    Tap("QQ");
    RunNetworkUntil([&] { return asked() == before + 1; });
    Tap("QQ");
    Tap("QQ");
    // Gives a second request time to reach the stub, so that the unchanged count below means
    // something.
    RunSeconds(0.5);
    EXPECT_EQ(asked(), before + 1);
    Views().CloseView(UIPanel::SettingPanel);
    RunSeconds(MotionSeconds);
    if (reopened) {
      Open();
      RunSeconds(MotionSeconds);
      Tap("QQ");
      RunSeconds(0.5);
      EXPECT_EQ(asked(), before + 1);
    }
    answer();
    RunNetworkUntil([] { return !Helper::IsOpening(); });
    if (reopened) {
      EXPECT_THAT(Opener().Links, testing::ElementsAre(std::string(Helper::WebPrefix) + Key));
    } else {
      EXPECT_TRUE(Opener().Links.empty());
    }
    Views().CloseView(UIPanel::SettingPanel);
    RunSeconds(MotionSeconds);
  }
  // The second pass left its link in the recorder, and the next check expects none.
  Opener().Links.clear();

  // A panel that is kept while closed, as the top bar is, begins its count of openings again when it reopens: its link
  // is not opened either.
  ExpectWarning("[UserInfoPanel] 动态QQ群配置未解析成功");
  Views().OpenView(UIPanel::UserInfoPanel);
  RunSeconds(MotionSeconds);
  // Calls the helper itself, with the top bar as the view the answer belongs to. The task is kept
  // so that its end can be awaited.
  const Task<> jump = Helper::OpenAsync("[UserInfoPanel]", Key, Views().GetView(UIPanel::UserInfoPanel));
  // The loop made two requests, so this is the third and the one further down the fourth.
  RunNetworkUntil([&] { return asked() == 3; });
  Views().CloseView(UIPanel::UserInfoPanel);
  RunSeconds(MotionSeconds);
  Views().OpenView(UIPanel::UserInfoPanel);
  RunSeconds(MotionSeconds);
  answer();
  RunNetworkUntil([&] { return !jump.IsPending(); });
  EXPECT_TRUE(Opener().Links.empty());
  Views().CloseView(UIPanel::UserInfoPanel);

  // Once that request is over, a tap asks again, and its answer opens the link.
  Open();
  RunSeconds(MotionSeconds);
  Tap("QQ");
  RunNetworkUntil([&] { return asked() == 4; });
  answer();
  RunNetworkUntil([] { return !Helper::IsOpening(); });
  EXPECT_THAT(Opener().Links, testing::ElementsAre(std::string(Helper::WebPrefix) + Key));
  // The handler refers to this test's locals, and the client still points at the stub, so both are
  // let go before those locals end.
  stub.Shape(nullptr);
  Nimbo::Shutdown();
}

// From the home, as a player reaches it.
class SettingsFlowTest : public BootTest {};

TEST_F(SettingsFlowTest, TheSettingsOpenFromTheTopBarAndKeepTheVolumesAcrossAQuit) {
  LaunchPastTheOpening({1080, 1920});
  RunUntil([] { return UIManager::Instance()->IsOpenedView(UIPanel::UserInfoPanel); });
  Do("run 1");
  Do("tap Right/Setting");
  RunUntil([] { return UIManager::Instance()->IsOpenedView(UIPanel::SettingPanel); });
  Do("run 1");
  const auto panel = UIManager::Instance()->GetViewModule<SettingPanel>(UIPanel::SettingPanel);
  // Calls the slider's handler directly with 30 on the slider's scale, which is stored as 0.3.
  panel->BGMChange(30);
  Do("tap Foot/Back");
  Do("run 0.5");
  // The test saves nothing itself, so the value found after the relaunch was written by the game
  // on closing the panel or on quitting.
  Do("quit");
  Launch({}, {1080, 1920});
  RunToHome();
  EXPECT_FLOAT_EQ(Account::Instance()->AccountSystemData->BGMValue, 0.3f);
  EXPECT_FLOAT_EQ(AudioManager::Instance()->MusicValue(), 0.3f);
}

}  // namespace
}  // namespace sprout
