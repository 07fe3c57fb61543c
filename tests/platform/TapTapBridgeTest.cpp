/*
 * Follows TapTap requests from the static calls of TapTapMomentUtil down to the service behind
 * them. Some tests install a fake that claims to run on a phone and records what reaches it; the
 * others use the desktop's own service and choose its outcome. Whether a request passes depends on
 * the configured channel, the service's platform and its share classes, so the tests set those
 * first. Share results come back through a callback, within the call for text and a frame later
 * for a screen picture.
 */
#include "engine/assets/Packages.h"
#include "engine/core/Singletons.h"
#include "engine/host/Application.h"
#include "engine/system/Files.h"
#include "framework/settings/GameGlobalConfig.h"
#include "platform/device/AndroidUtils.h"
#include "platform/taptap/LocalTapTap.h"
#include "platform/taptap/TapTapMomentUtil.h"
#include "support/DrawingTest.h"

namespace sprout {
namespace {

// A phone's service, which only records what reaches it.
struct FakeTapTap : TapTapService {
  // Tests change these fields between calls to move the same service to another platform or make
  // it fail. PlatformName does not follow Where, so the warnings name LinuxPlayer.
  RuntimePlatform Where = RuntimePlatform::Android;
  bool HasClasses = true;
  int ShareCode = 0;
  std::vector<std::string> Calls;
  // Grows only with LogEvent, while Calls also takes other requests, so the indexes of the two
  // lists need not match.
  std::vector<std::optional<std::string>> Properties;
  std::vector<TapTapShareContent> Shares;

  RuntimePlatform Platform() const override { return Where; }
  std::string PlatformName() const override { return "LinuxPlayer"; }
  void OpenMoment() override { Calls.push_back("moment"); }
  void CloseMoment() override {}
  void CloseMomentWithConfirm(const std::string&, const std::string&) override {}
  void OpenMomentScene(const std::string&) override {}
  void OpenReview() override { Calls.push_back("review"); }
  std::string DeviceId() override { return "device"; }
  void SetUser(const std::string&, const std::optional<std::string>&) override {}
  void ClearUser() override {}
  void LogEvent(const std::string& name, const std::optional<std::string>& properties) override {
    Calls.push_back(name);
    Properties.push_back(properties);
  }
  void ChangeProperties(PropertyTarget, PropertyChange, const std::optional<std::string>&) override {}
  void AddCommonProperty(const std::string& key, const std::string& value) override {
    Calls.push_back(key + "=" + value);
  }
  void AddCommonProperties(const std::optional<std::string>&) override {}
  void ClearCommonProperty(const std::string&) override {}
  void ClearCommonProperties(const std::vector<std::string>&) override {}
  void ClearAllCommonProperties() override {}
  void RegisterDynamicProperties(std::function<std::string()>) override {}
  void LogDeviceLoginEvent() override {}
  void LogPurchasedEvent(const std::string& orderId, const std::string&, int64_t, const std::string&,
                         const std::string&, const std::optional<std::string>&) override {
    Calls.push_back("purchase " + orderId);
  }
  // The bridge is expected to catch this, warn with the exception's text and refuse the share.
  void FindShareClasses() override {
    if (!HasClasses) throw std::runtime_error("no class");
  }
  bool IsClientInstalled() override { return true; }
  bool SupportsShare() override { return true; }
  std::string ContentUriFor(const std::string& path) override { return "content://" + path; }
  int Share(const TapTapShareContent& content) override {
    // The content is recorded before the code is returned, so a share answered with a failure
    // still counts in Shares.
    Shares.push_back(content);
    return ShareCode;
  }
};

class TapTapBridgeTest : public DrawingTest {
 protected:
  void UseChannel(GameChannel channel) { GameGlobalConfig::Instance()->Channel = channel; }
  FakeTapTap& UseFake() {
    // The fixture keeps a share of the fake, so the returned reference stays valid for the whole
    // test.
    _fake = std::make_shared<FakeTapTap>();
    Singletons::Put<TapTapService>(_fake);
    return *_fake;
  }

  std::shared_ptr<FakeTapTap> _fake;
};

TEST_F(TapTapBridgeTest, OffTheStoresChannelAPhoneServiceRefusesShareAndReviewButNotAnalytics) {
  FakeTapTap& fake = UseFake();
  UseChannel(GameChannel::Private);
  EXPECT_FALSE(TapTapMomentUtil::IsTapTapChannel());
  EXPECT_FALSE(TapTapMomentUtil::IsShareAvailable());
  EXPECT_FALSE(TapTapMomentUtil::IsReviewAvailable());
  ExpectWarning("当前渠道不是 TapTap，无法打开 TapTap 评价页");
  EXPECT_FALSE(TapTapMomentUtil::OpenReview());
  ExpectWarning("当前渠道不是 TapTap，无法截图分享");
  EXPECT_FALSE(TapTapMomentUtil::ShareCurrentScreen("分享喵"));
  EXPECT_TRUE(TapTapMomentUtil::LogAnalysisEvent("event", std::make_shared<JsonObject>()));
  // A capture waits for a frame, so these frames give a wrongly accepted one the time to leave its
  // folder behind. Without them the check for that folder would prove nothing.
  RunFrames(2);
  EXPECT_THAT(fake.Calls, testing::ElementsAre("event"));
  // The empty object reaches the service as no properties at all, not as an empty JSON text.
  EXPECT_EQ(fake.Properties[0], std::nullopt);
  EXPECT_FALSE(Files::Exists(Application::Get().CacheFolder() / "TapTapShare"));
}

TEST_F(TapTapBridgeTest, OnTheStoresChannelThePlatformDecides) {
  FakeTapTap& fake = UseFake();
  UseChannel(GameChannel::Taptap);
  EXPECT_TRUE(TapTapMomentUtil::IsReviewAvailable());
  EXPECT_TRUE(TapTapMomentUtil::OpenReview());
  EXPECT_TRUE(TapTapMomentUtil::Open());

  // The embedded moments open on both phone platforms, while the review page and sharing pass on
  // Android alone. The refused calls leave no entry, so the list at the end holds one review and
  // two moments.
  fake.Where = RuntimePlatform::IPhonePlayer;
  EXPECT_TRUE(TapTapMomentUtil::Open());
  ExpectWarning("TapTap Review 当前项目仅接入 Android 实现，iOS 预留后续扩展");
  EXPECT_FALSE(TapTapMomentUtil::OpenReview());
  EXPECT_FALSE(TapTapMomentUtil::IsShareAvailable());

  fake.Where = RuntimePlatform::Desktop;
  ExpectWarning("当前平台 LinuxPlayer 暂不支持 TapTap 内嵌动态，无法打开内嵌动态");
  EXPECT_FALSE(TapTapMomentUtil::Open());
  ExpectWarning("当前平台 LinuxPlayer 暂不支持 TapTap 分享，无法文本分享");
  EXPECT_FALSE(TapTapMomentUtil::ShareText("hi"));
  EXPECT_THAT(fake.Calls, testing::ElementsAre("review", "moment", "moment"));
}

TEST_F(TapTapBridgeTest, TheDesktopStandInSharesAndReviewsOnAnyChannel) {
  // No fake is installed here, so the desktop's service answers. Its channel does not matter for
  // sharing or the review page, but IsTapTapChannel still follows the setting.
  for (const GameChannel channel : {GameChannel::Private, GameChannel::Taptap, GameChannel::Douyin}) {
    UseChannel(channel);
    EXPECT_TRUE(TapTapMomentUtil::IsShareAvailable());
    EXPECT_TRUE(TapTapMomentUtil::IsReviewAvailable());
    EXPECT_EQ(TapTapMomentUtil::IsTapTapChannel(), channel == GameChannel::Taptap);
  }
  // The review page is the store's page of the game, which the shipped settings do not name.
  auto toasts = std::make_shared<RecordedToasts>();
  Singletons::Put<Toasts>(toasts);
  ExpectWarning("TapAppUrl 尚未配置");
  // The call returns true even though no page address is set: the request counts as handled, and
  // the player learns of the gap from the toast.
  EXPECT_TRUE(TapTapMomentUtil::OpenReview());
  EXPECT_THAT(toasts->Texts, testing::ElementsAre("该链接尚未开通"));
}

TEST_F(TapTapBridgeTest, RequestsAndResults) {
  FakeTapTap& fake = UseFake();
  UseChannel(GameChannel::Taptap);
  std::vector<std::pair<int, std::string>> results;
  const ShareMessageCallback record = [&](int code, const std::string& message) {
    results.emplace_back(code, message);
  };

  // A title alone is enough to share. The answer arrives inside the call, as this test runs no
  // frames.
  EXPECT_TRUE(TapTapMomentUtil::ShareText("", "只有标题", "", "", "", record));
  ExpectWarning("TapTap 分享失败：标题、内容、图片至少要有一项");
  // With all parts empty the request stops before the service, yet the callback still gets an
  // answer, the -2 in the results below.
  EXPECT_FALSE(TapTapMomentUtil::ShareText("", "", "", "", "", record));
  // A picture that is not there is left out, and with it the footer.
  EXPECT_TRUE(TapTapMomentUtil::ShareImage("/no/such/picture.png", "内容"));
  // A code the bridge has no text for makes the call return false, and the callback gets the
  // number both as the code and within the message.
  fake.ShareCode = 7;
  EXPECT_FALSE(TapTapMomentUtil::ShareText("内容", "", "", "", "", record));
  fake.HasClasses = false;
  ExpectWarning("TapTap 分享 Java 类未找到：no class");
  ExpectWarning("TapTap 分享运行环境未就绪，无法文本分享");
  // Missing classes refuse the share without calling back, so this request adds nothing to the
  // results.
  EXPECT_FALSE(TapTapMomentUtil::ShareText("内容", "", "", "", "", record));

  // Three requests reached the service: the title alone, the text whose picture was missing, and
  // the one answered with 7.
  ASSERT_EQ(fake.Shares.size(), 3u);
  EXPECT_EQ(fake.Shares[0].Title, "只有标题");
  EXPECT_THAT(fake.Shares[1].FooterImages, testing::IsEmpty());
  EXPECT_THAT(results, testing::ElementsAre(std::pair(0, std::string("分享成功")),
                                            std::pair(-2, std::string("当前 TapTap 客户端版本不支持分享")),
                                            std::pair(7, std::string("未知分享结果：7"))));
}

TEST_F(TapTapBridgeTest, AnalyticsRefusals) {
  FakeTapTap& fake = UseFake();
  ExpectWarning("TapTap 分析事件上报失败：eventName 为空");
  EXPECT_FALSE(TapTapMomentUtil::LogAnalysisEvent(""));
  ExpectWarning("TapTap 分析绑定用户失败：userId 为空");
  EXPECT_FALSE(TapTapMomentUtil::SetAnalysisUser(""));
  // A missing value is accepted and reaches the service as an empty string, recorded as "key=".
  EXPECT_TRUE(TapTapMomentUtil::AddAnalysisCommonProperty("key", std::nullopt));
  ExpectWarning("TapTap 内购分析事件上报失败：orderId 为空");
  // Both the order and the product are empty, but only the order is reported: the checks stop at
  // the first bad field, which the count of productName in the log confirms.
  EXPECT_FALSE(TapTapMomentUtil::LogAnalysisPurchasedEvent("", "", 6, "CNY", "card", nullptr));
  EXPECT_EQ(CountLogged("productName"), 0);
  ExpectWarning("TapTap 内购分析事件上报失败：paymentMethod 为空");
  EXPECT_FALSE(TapTapMomentUtil::LogAnalysisPurchasedEvent("o1", "p", 6, "CNY", "", nullptr));
  EXPECT_TRUE(TapTapMomentUtil::LogAnalysisPurchasedEvent("o2", "p", 6, "CNY", "card", nullptr));
  ExpectWarning("TapTap 公共分析属性批量清理失败：keys 为空");
  TapTapMomentUtil::ClearAnalysisCommonProperties({});
  ExpectWarning("TapTap 动态分析属性注册失败：callback 为空");
  EXPECT_FALSE(TapTapMomentUtil::RegisterAnalysisDynamicProperties(std::function<std::string()>()));
  // Only the accepted property and purchase get through; the refused requests leave no trace in
  // the service.
  EXPECT_THAT(fake.Calls, testing::ElementsAre("key=", "purchase o2"));
}

// With the shipped settings, as a player on the desktop has them.
TEST_F(TapTapBridgeTest, AScreenShareKeepsAPictureOfTheFrameAndTheFocusLeavesAndComesBack) {
  auto toasts = std::make_shared<RecordedToasts>();
  Singletons::Put<Toasts>(toasts);
  // The red box covers the middle of the screen, so the centre pixel of the saved picture tells
  // whether it holds the drawn frame.
  AddBox(Red, {0, 0}, {400, 400}, Root);
  std::vector<bool> focus;
  Application::Get().FocusChanged.Add([&](bool hasFocus) { focus.push_back(hasFocus); });
  std::vector<int> codes;
  // True only means the request was accepted. The picture needs a drawn frame, so the callback is
  // still silent until the next one has run.
  ASSERT_TRUE(TapTapMomentUtil::ShareCurrentScreen("分享喵", "", "", "", "",
                                                   [&](int code, const std::string&) { codes.push_back(code); }));
  EXPECT_TRUE(codes.empty());
  RunFrames(1);
  EXPECT_THAT(codes, testing::ElementsAre(0));
  EXPECT_THAT(focus, testing::ElementsAre(false));
  // The focus comes back once the share sheet's time has passed; the extra 0.1 keeps the check
  // clear of the exact moment.
  RunSeconds(LocalTapTap::ShareSheetSeconds + 0.1);
  EXPECT_THAT(focus, testing::ElementsAre(false, true));

  const std::vector<std::filesystem::path> cached = Files::List(Application::Get().CacheFolder() / "TapTapShare");
  ASSERT_EQ(cached.size(), 1u);
  EXPECT_THAT(cached[0].filename().string(), testing::MatchesRegex("tap_share_[0-9]{8}_[0-9]{6}_[0-9]{3}\\.png"));
  // The picture exists twice under one name: in the cache folder, and in the data folder's shares,
  // where the player can find it.
  const std::filesystem::path kept = DataFolder() / "shares" / cached[0].filename();
  const std::optional<Picture> picture = Picture::Decode(Files::Read(kept).value_or(""));
  ASSERT_TRUE(picture);
  EXPECT_THAT(picture->At(picture->Width() / 2, picture->Height() / 2).ToColor(), LooksLike(Red));
  EXPECT_EQ(CountLogged(kept.string()), 1);
  // The toast names the picture within the data folder, short enough for its two lines.
  EXPECT_THAT(toasts->Texts, testing::ElementsAre("分享已保存在本机：shares/" + cached[0].filename().string()));
}

TEST_F(TapTapBridgeTest, TheStandInCanFailStallOrCancel) {
  auto toasts = std::make_shared<RecordedToasts>();
  Singletons::Put<Toasts>(toasts);
  // The unchecked cast holds only because this test does not install the fake.
  LocalTapTap& local = static_cast<LocalTapTap&>(TapTapService::Get());
  std::vector<bool> focus;
  Application::Get().FocusChanged.Add([&](bool hasFocus) { focus.push_back(hasFocus); });
  std::vector<std::string> messages;
  const ShareMessageCallback record = [&](int, const std::string& message) { messages.push_back(message); };

  // A service that fails gives an error in the log, false to the caller and the unsupported-client
  // message to the callback.
  local.Outcome = StandInOutcome::Fails;
  ExpectError("TapTap 分享执行失败：本机分享服务出错");
  EXPECT_FALSE(TapTapMomentUtil::ShareText("内容", "", "", "", "", record));
  // A cancelled share also returns false, and its code -3 falls under the unknown results.
  local.Outcome = StandInOutcome::Cancels;
  EXPECT_FALSE(TapTapMomentUtil::ShareText("内容", "", "", "", "", record));
  // Time for the focus to come back, so that the next share starts with the game in front.
  RunSeconds(1);
  // A stalled share is reported as a success, but the focus is not given back within the five
  // seconds, so the focus list ends in false.
  local.Outcome = StandInOutcome::Stalls;
  EXPECT_TRUE(TapTapMomentUtil::ShareText("内容", "", "", "", "", record));
  RunSeconds(5);

  EXPECT_THAT(messages, testing::ElementsAre("当前 TapTap 客户端版本不支持分享", "未知分享结果：-3", "分享成功"));
  EXPECT_THAT(focus, testing::ElementsAre(false, true, false));
  EXPECT_THAT(toasts->Texts, testing::IsEmpty());
  EXPECT_FALSE(Files::Exists(DataFolder() / "shares"));
}

}  // namespace
}  // namespace sprout
