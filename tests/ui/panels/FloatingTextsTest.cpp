/*
 * Checks floating texts from the outside: a request goes out on the event bus, frames are run, and
 * the panel's nodes are read back. The fixture opens the panel first, because a request sent while
 * it is closed completes without showing. Two seconds is the wait the tests use for a text to
 * finish and be ready for reuse. The scale curve is tested apart, without a panel.
 */
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/GraphicQueries.h"
#include "support/PanelTest.h"
#include "ui/panels/floating/TextHudPanel.h"

namespace sprout {
namespace {

using enum TextHudType;
using testing::ElementsAre;

constexpr int KindCount = 9;
constexpr Vec2 Point{300, 1200};

class FloatingTextsTest : public PanelTest {
 protected:
  FloatingTextsTest() { Views().OpenView(UIPanel::TextHudPanel); }

  static Node& Panel() { return Views().GetView(UIPanel::TextHudPanel)->GetNode(); }
  static Node& Newest() { return Panel().GetComponentsInChildren<DelayTextObject>().back()->GetNode(); }

  // The text is taken by value, so the completion is put on a copy and the caller's data can be
  // shown again.
  static void Show(TextHudData text, Callback<> onComplete = {}) {
    text.OnComplete = std::move(onComplete);
    Bus().SendEvent(GameEventCode::ShowTextHud, text);
  }

  // What it reads half way through. It has gone by the end.
  static std::vector<std::string> Play(const TextHudData& text) {
    Show(text);
    RunSeconds(MotionSeconds);
    const std::vector<std::string> shown = ShownTexts();
    RunSeconds(2);
    return shown;
  }
};

TEST_F(FloatingTextsTest, TwoHundredEachCompleteOnceAndThePoolStopsGrowing) {
  std::vector<int> completions(200);
  int nodesHalfWay = 0;
  for (int index = 0; index < 200; ++index) {
    // The remainder runs through the kinds 0 to 8 over and over. The index is captured by value,
    // so a late completion still counts for its own text.
    Show({TextHudType(index % KindCount), "+1", Point}, [&, index] { ++completions[index]; });
    RunFrames(2);
    EXPECT_FALSE(TopGraphicAt(Point));
    // By the 101st text the pool must have reached its full size, since the count at the end is
    // compared with this one.
    if (index == 100) nodesHalfWay = Panel().ChildCount();
  }
  RunSeconds(2);
  EXPECT_THAT(completions, testing::Each(1));
  EXPECT_EQ(Panel().ChildCount(), nodesHalfWay);
  EXPECT_THAT(ShownTexts(), testing::IsEmpty());
}

TEST_F(FloatingTextsTest, IsPlacedScaledAndTilted) {
  Show({Default, "一", Point, 2, true, 15});
  EXPECT_EQ(LocalToScreen(Newest()), Point);
  EXPECT_EQ(Newest().LocalScale(), Vec3(2, 2, 1));
  // The tilt is not a fixed value: anything but zero within 15 degrees to either side will do.
  EXPECT_THAT(Newest().LocalEulerAngles().z, testing::AllOf(testing::Ne(0), testing::FloatNear(0, 15)));
  RunSeconds(2);
  // A scale of -1 counts as none given and falls back to 1.
  Show({Default, "二", Point, -1});
  EXPECT_EQ(Newest().LocalScale(), Vec3(1));
  EXPECT_EQ(Newest().LocalEulerAngles().z, 0);
}

TEST_F(FloatingTextsTest, ARecycledTextKeepsNothingOfTheLast) {
  EXPECT_THAT(Play({PlantGrowPos, "涨", "+5", Point}), ElementsAre("涨", "+5"));
  EXPECT_THAT(Play({PlantGrowPos, "涨", Point}), ElementsAre("涨"));
  EXPECT_THAT(Play({CardGainMultiplier, "x2", "标签倍率", Point}), ElementsAre("x2", "标签倍率"));
  // A blank second text gives way to the kind's own caption, so "标签倍率" from the text before must
  // not linger.
  EXPECT_THAT(Play({CardGainMultiplier, "x3", " ", Point}), ElementsAre("x3", "倍率"));
  EXPECT_THAT(Play({CardGainBaseScore, "+3", Point}), ElementsAre("+3", "底分"));

  Show({SKillText, "技", "BLUE|6", Point});
  // These references are read again after the second text, which works because that text reuses
  // the same node.
  const Ref<Image> icon = Newest().FindDescendant("Icon")->GetComponent<Image>();
  const Ref<Image> plate = Newest().FindDescendant("Plate")->GetComponent<Image>();
  EXPECT_THAT(icon->GetSprite()->Location(), testing::EndsWith("Skill/BLUE/6.png"));
  EXPECT_EQ(plate->GetSprite()->Name(), "BLUE");
  RunSeconds(2);
  Show({SKillText, "技", "BLUE", Point});
  EXPECT_TRUE(plate->IsActiveAndEnabled());
  EXPECT_FALSE(icon->IsActiveAndEnabled());
  EXPECT_EQ(plate->GetSprite()->Name(), "plain");
}

TEST_F(FloatingTextsTest, ClosingDropsCompletionsButWhatCannotShowCompletesAtOnce) {
  int completions = 0;
  const Callback<> count = [&] { ++completions; };
  const int templates = Panel().ChildCount();
  Show({Critical, "一", Point}, count);
  Show({CardGainBaseScore, "二", Point}, count);
  RunSeconds(0.2);
  Views().CloseView(UIPanel::TextHudPanel);
  RunSeconds(2);
  EXPECT_EQ(completions, 0);

  Show({CardGainBaseScore, "三", Point}, count);
  Views().OpenView(UIPanel::TextHudPanel);
  // With the panel open again, an unknown kind completes at once too. Together with the text sent
  // while it was closed that makes 2, and neither leaves a node behind.
  Show({TextHudType(99), "四", Point}, count);
  EXPECT_EQ(completions, 2);
  RunFrames();
  EXPECT_EQ(Panel().ChildCount(), templates);
}

TEST(TextHudScaleTest, GrowsWithTheMultiplier) {
  // Each pair is a multiplier and its scale. The values fit a line from 1 at 1 to 1.5 at 10, then
  // one to 2.25 at 100, flat outside. The sign is ignored: -20 gives 1.5 + 10 / 90 * 0.75 = 1.583.
  const Vec2 cases[] = {{0.5f, 1}, {5.5f, 1.25f}, {10, 1.5f}, {55, 1.875f}, {900, 2.25f}, {-20, 1.583f}};
  for (const Vec2 expected : cases) {
    EXPECT_NEAR(TextHudScaleUtility::ResolveCardGainMultiplierScale(expected.x), expected.y, 0.001);
  }
}

}  // namespace
}  // namespace sprout
