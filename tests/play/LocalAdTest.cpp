/*
 * Plays desktop ads from request to answer and checks what the caller hears. SetUp launches the
 * game and subscribes to the global reward event; Play asks for a reward ad with a callback of its
 * own. Both write to `answers`, the event with an "event:" prefix, so one vector shows how often
 * each spoke and in what order. The tests wait for the ad panel, let its countdown run, tap a
 * button and then compare the whole vector.
 */
#include "app/Inspection.h"
#include "engine/core/Singletons.h"
#include "platform/ads/ADManager.h"
#include "platform/ads/AD_SceneCode.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/ads/LocalAdPanel.h"
#include "support/BootTest.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

namespace sprout {
namespace {

// The desktop's ad, played through the whole ad stack of the real game.
class LocalAdTest : public BootTest {
 protected:
  void SetUp() override {
    LaunchPastTheOpening({540, 960});
    ADManager::Instance()->GLOBAL_ShowAwardVideoComplete.Add(
        [this](bool result) { answers.push_back(result ? "event:true" : "event:false"); });
  }

  void Play() {
    ADManager::Instance()->AsyncPlayAD(AD_Type::AwardVideo, AD_SceneCode::AdSign,
                                       [this](bool result) { answers.push_back(result ? "true" : "false"); });
  }

  static bool IsOpen(std::string_view panel) {
    const std::vector<std::string> open = Inspection::OpenPanels();
    return std::ranges::find(open, panel) != open.end();
  }
  // Gives the live state by reference, so a test can change how later loads turn out. The cast
  // throws if another network is installed.
  static LocalAdState& Network() { return dynamic_cast<LocalAdNetwork&>(AdNetwork::Get()).State(); }

  std::vector<std::string> answers;
};

TEST_F(LocalAdTest, AFinishedAdPaysOnceWithTheEventFirst) {
  Play();
  RunUntil([] { return IsOpen(LocalAdPanel::Name); });
  EXPECT_FALSE(IsOpen(UIPanel::MaskPanel));
  EXPECT_FALSE(CanTap("Finish"));
  EXPECT_EQ(Inspection::FocusedPanel(), LocalAdPanel::Name);
  Do("run 3.2");
  EXPECT_EQ(TextAt("Hint"), "播放完毕，奖励可以领取了");
  Do("tap Finish");
  Do("run 1");
  EXPECT_THAT(answers, testing::ElementsAre("event:true", "true"));
  EXPECT_FALSE(IsOpen(LocalAdPanel::Name));
}

// Skipping closes the ad without the reward, so the completion, and with it the global event, says false.
TEST_F(LocalAdTest, ASkippedAdAnswersFalseAfterTheEventSaysFalse) {
  Play();
  RunUntil([] { return IsOpen(LocalAdPanel::Name); });
  Do("run 0.3");
  // After 0.3 of the 3 seconds the hint still reads 3, as it counts in whole seconds.
  EXPECT_EQ(TextAt("Hint"), "再看 3 秒即可领取奖励");
  Do("tap Skip");
  Do("run 2");
  EXPECT_THAT(answers, testing::ElementsAre("event:false", "false"));
  EXPECT_FALSE(IsOpen(LocalAdPanel::Name));
}

TEST_F(LocalAdTest, AnInterstitialClosesWithTrueAndNoRewardEvent) {
  ADManager::Instance()->AsyncPlayAD(AD_Type::Interaction, "",
                                     [this](bool result) { answers.push_back(result ? "true" : "false"); });
  RunUntil([] { return IsOpen(LocalAdPanel::Name); });
  Do("run 3.2");
  EXPECT_EQ(TextAt("Finish/Face/Text"), "关闭");
  Do("tap Finish");
  Do("run 1");
  // A reward event would have added an "event:" entry here, so the single "true" also shows that
  // none was raised.
  EXPECT_THAT(answers, testing::ElementsAre("true"));
}

TEST_F(LocalAdTest, LoadsThatFailOrStallAnswerFalseWithinFifteenSecondsAndLiftTheMask) {
  ExpectError("激励视频加载失败");
  for (const LocalAdFill fill : {LocalAdFill::Fail, LocalAdFill::Stall}) {
    Network().Fill = LocalAdFill::Fill;
    ADManager::Instance()->LoadAD(AD_Type::AwardVideo);
    Do("run 1");
    // The ad at hand still plays; the one fetched after it meets the failure.
    Network().Fill = fill;
    Play();
    RunUntil([] { return IsOpen(LocalAdPanel::Name); });
    Do("tap Skip");
    Do("run 2");
    // Drops the skipped ad's two answers, leaving the vector to the request that has no ad to
    // show.
    answers.clear();
    Play();
    EXPECT_TRUE(IsOpen(UIPanel::MaskPanel));
    // Just past the fifteen-second limit, so that a stalled load has been given up too. The lone
    // "false" means the global event stays silent when no ad was shown.
    Do("run 15.1");
    EXPECT_THAT(answers, testing::ElementsAre("false")) << int(fill);
    Do("run 0.5");
    EXPECT_FALSE(IsOpen(UIPanel::MaskPanel));
    EXPECT_FALSE(IsOpen(LocalAdPanel::Name));
  }
  EXPECT_GE(CountLogged("激励视频加载失败"), 3);
}

}  // namespace
}  // namespace sprout
