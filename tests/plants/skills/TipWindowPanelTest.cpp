/*
 * Drives the tip window as a player would: a tip is sent as an event or shown by a skill node,
 * simulated time runs, a finger taps, and the texts and bounds on screen are read back. The view
 * is opened once per test and stays open while its inner Window node comes and goes. Most checks
 * wait MotionSeconds first, since presses made while the tip is arriving do not count.
 */
#include "devtools/panels/PanelsScene.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/GraphicQueries.h"
#include "plants/skills/TipWindowPanel.h"
#include "support/Content.h"
#include "support/Finger.h"
#include "support/PanelTest.h"

namespace sprout {
namespace {

using testing::ElementsAre;

class TipWindowTest : public PanelTest {
 protected:
  TipWindowTest() { Views().OpenView(UIPanel::TipWindowPanel); }

  static Node& Window() { return NodeOf(UIPanel::TipWindowPanel, "Window"); }

  // The position is the target's plus the offset: 30,40 with 0,-100 gives 30,-60.
  static void ShowTipAt(Vec2 offset, PayloadValue data = {}) {
    const Ref<Node> target = BuildNodes(R"(<Node at="30,40"/>)", Views().GetCanvasParent(0));
    Bus().SendEvent(GameEventCode::SHOW_TipWindow, "题", "文", target, nullptr, offset, data);
  }

  // The description goes in as an argument of the format, so braces of its own, such as {0}, reach
  // the node unchanged.
  static void ShowSkill(std::string_view state, std::string_view description = "效果{0}") {
    const std::string xml = fmt::format(R"(<SampleSkillNode nodeLevel="6" {}>
      <specialSkill skillName="光" upgradeRpCosts="120 480" description="{}" lockedDescription="锁"/>
    </SampleSkillNode>)",
                                        state, description);
    BuildNodes(xml, Views().GetCanvasParent(0))->GetComponent<SampleSkillNode>()->ShowTip();
    RunSeconds(MotionSeconds);
  }
};

TEST_F(TipWindowTest, SitsAtTheTargetAndStaysOnTheScreen) {
  for (const PayloadValue& data : {PayloadValue(), PayloadValue(TipWindowDirectPlacementData())}) {
    ShowTipAt({0, -100}, data);
    EXPECT_EQ(Window().AnchoredPosition(), Vec2(30, -60));
    // An offset far to the lower right would leave the screen, so the window must end flush with
    // the right edge, x = 1080, and the bottom edge, y = 0.
    ShowTipAt({5000, -5000}, data);
    RunSeconds(MotionSeconds);
    EXPECT_NEAR(ScreenBounds(Window()).Max.x, 1080, 0.01);
    EXPECT_NEAR(ScreenBounds(Window()).Min.y, 0, 0.01);
  }
}

TEST_F(TipWindowTest, OnlyAPressOutsideClosesItAndOnlyOnceItHasArrived) {
  ShowTipAt({0, 0});
  // This press comes before the tip has arrived and must be ignored, as must the later one on the
  // window itself.
  Finger::Tap({10, 10});
  RunSeconds(MotionSeconds);
  Finger::Tap(Window());
  RunSeconds(MotionSeconds);
  EXPECT_THAT(ShownTexts(), ElementsAre("文", "题"));
  // No graphic lies under the point outside, so the window must notice the press without a
  // backdrop to catch it.
  EXPECT_FALSE(TopGraphicAt({10, 10}));
  Finger::Tap({10, 10});
  RunSeconds(MotionSeconds);
  EXPECT_FALSE(Window().IsActiveSelf());
  EXPECT_TRUE(Views().IsOpenedView(UIPanel::TipWindowPanel));
}

TEST_F(TipWindowTest, KeepsOnlyTheLaterTimer) {
  ShowTipAt({0, 0});
  RunSeconds(10);
  ShowTipAt({0, 0});
  // Now 24 seconds after the first tip but only 14 after the second. If the first timer still ran,
  // the window would be gone; two seconds more and the second timer closes it.
  RunSeconds(14);
  EXPECT_TRUE(Window().IsActiveSelf());
  RunSeconds(2);
  EXPECT_FALSE(Window().IsActiveSelf());

  // The first timer would run out while the second tip is still arriving.
  ShowTipAt({0, 0});
  RunSeconds(15.15);
  ShowTipAt({0, 0});
  RunSeconds(1);
  EXPECT_TRUE(Window().IsActiveSelf());
}

TEST_F(TipWindowTest, ShowsEachStateOfASkill) {
  ShowSkill("");
  EXPECT_THAT(ShownTexts(), ElementsAre("锁", "光", "需要协议等级", "6"));
  ShowSkill(R"(isLevelReached="true")");
  EXPECT_THAT(ShownTexts(), ElementsAre("锁", "光"));
  // The malformed placeholder must be shown as it stands instead of failing. Two upgrade costs
  // make three levels: 120 leads from level 1 to 2, 480 to the last, where the button and price
  // disappear.
  ShowSkill(R"(isLevelReached="true" isPurchased="true" currentLevel="1")", "坏{7");
  EXPECT_THAT(ShownTexts(), ElementsAre("坏{7", "光Lv.1", "升级", "120"));

  Finger::Tap(NodeOf(UIPanel::TipWindowPanel, "Upgrade"));
  // The text changes only after a short delay, so the old level is still shown at 0.1 seconds and
  // the new one at 0.7.
  RunSeconds(0.1);
  EXPECT_THAT(ShownTexts(), testing::Contains("光Lv.1"));
  RunSeconds(0.6);
  EXPECT_THAT(ShownTexts(), ElementsAre("坏{7", "光Lv.2", "升级", "480"));
  Finger::Tap(NodeOf(UIPanel::TipWindowPanel, "Upgrade"));
  RunSeconds(0.7);
  EXPECT_THAT(ShownTexts(), ElementsAre("坏{7\n\n已达最大等级", "光Lv.MAX"));
}

}  // namespace
}  // namespace sprout
