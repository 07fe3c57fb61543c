/*
 * Checks a single stat slot built from markup, without the panel around it. The tests play the
 * icon's punch and sample its scale on each frame, let the number count to its target, and compare
 * the screen positions used for flying sprays and popped texts. A slot without an icon is covered
 * at the end.
 */
#include <algorithm>

#include "cultivation/screens/strategy/playback/PlantAnimHudAttrSlot.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "support/Content.h"
#include "support/EngineTest.h"
#include "ui/view/helpers/UIKit.h"

namespace sprout {
namespace {

class PlantAnimHudAttrSlotTest : public EngineTest {
 protected:
  // The icon's smallest and largest scale while the punch plays out, and its scale after.
  struct Punch {
    // Both extremes start at the resting scale, so a punch that never moves reads as 1 and 1.
    float Low = 1;
    float High = 1;
    float After = 0;
  };

  // The four constants bound the punch: a rise goes from 0.08 to 0.25 above 1 and a fall from 0.04
  // to 0.12 below it, chosen by the intensity.
  Punch Play(bool isPositive, float intensity) const {
    slot->PlayIconFeedback(isPositive, intensity, 0.08f, 0.25f, 0.04f, 0.12f);
    Punch punch;
    for (double waited = 0; waited < 0.25; waited += FrameSeconds) {
      RunFrames();
      punch.Low = std::min(punch.Low, Icon().LocalScale().x);
      punch.High = std::max(punch.High, Icon().LocalScale().x);
    }
    punch.After = Icon().LocalScale().x;
    return punch;
  }

  Node& Icon() const { return *slot->IconTransform(); }
  std::string Number() const { return root->FindDescendant("Number")->GetComponent<Label>()->Text(); }

  // Declared before the slot, because members are initialized in this order and the slot is looked
  // up inside this tree.
  const Ref<Node> root = BuildNodes(R"(<Canvas name="Ui">
      <Node name="Quality" size="184,148">
        <PlantAnimHudAttrSlot Type="Quality" Icon="@Icon" Number="@Number:TextNumber"/>
        <Image name="Icon" sprite="InlineQuality" anchor="top" at="0,-10" size="88"/>
        <Label name="Number" style="number" anchor="bottom" size="180,52" text="0"><TextNumber isWholeNumber="true"/></Label>
      </Node>
    </Canvas>)");
  const Ref<PlantAnimHudAttrSlot> slot = root->GetComponentInChildren<PlantAnimHudAttrSlot>();
};

TEST_F(PlantAnimHudAttrSlotTest, ARisePunchesUpAndAFallDipsAndBothSettleOnOne) {
  ASSERT_TRUE(slot);
  EXPECT_EQ(slot->SlotType(), PlantAttrType::Quality);
  // The punch plays on a tween made here; without this call the feedback leaves the scale alone.
  slot->InitIconTweenOnce(0.18f);
  // An intensity of 7 peaks at 1.25 just as 1 does, so it is held at 1.
  for (const auto& [isPositive, intensity, peak] : {std::tuple(true, 1.0f, 1.25f),
                                                    {true, 0.0f, 1.08f},
                                                    {false, 1.0f, 0.88f},
                                                    {false, 0.0f, 0.96f},
                                                    {true, 7.0f, 1.25f}}) {
    const Punch punch = Play(isPositive, intensity);
    // A rise shows in the highest scale and a fall in the lowest; the other extreme is not looked
    // at.
    EXPECT_NEAR(isPositive ? punch.High : punch.Low, peak, 1e-4f) << isPositive << " " << intensity;
    EXPECT_FLOAT_EQ(punch.After, 1) << isPositive << " " << intensity;
  }
}

TEST_F(PlantAnimHudAttrSlotTest, WithoutItsTweenThereIsNoPunchAndAKilledOneStaysStill) {
  EXPECT_FLOAT_EQ(Play(true, 1).High, 1);
  slot->InitIconTweenOnce(0.18f);
  slot->KillTween();
  EXPECT_FLOAT_EQ(Play(true, 1).High, 1);
}

TEST_F(PlantAnimHudAttrSlotTest, TheNumberCountsToAValueAndByAChange) {
  slot->SetNumber(12);
  RunSeconds(0.3);
  EXPECT_EQ(Number(), "12");
  slot->ApplyDeltaToNumber(-5);
  // No frame runs between the two changes, so the label still shows 12 while its target is already
  // 7. Adding 9 to the target gives 16; adding it to the shown number would give 21.
  slot->ApplyDeltaToNumber(9);
  RunSeconds(0.3);
  EXPECT_EQ(Number(), "16") << "a change counts from where the number is going";
}

TEST_F(PlantAnimHudAttrSlotTest, TheChangePopsAboveTheMiddleOfTheIconsTopEdge) {
  RunFrames();
  const Vec2 centre = UIKit::World3DToScreenPos(slot->GetFlyTargetWorldPos(), nullptr);
  const Vec2 post = slot->GetPostTextScreenPos(nullptr, 24);
  EXPECT_NEAR(post.x, centre.x, 1e-3f);
  // Half the icon's height of 88 and the margin of 24 put the text 68 above the centre.
  EXPECT_NEAR(post.y - centre.y, 88 * 0.5f + 24, 1e-3f);
}

TEST_F(PlantAnimHudAttrSlotTest, ASlotWithoutAnIconPunchesItself) {
  const Ref<Node> bare = BuildNodes(R"(<Node size="100,60"><PlantAnimHudAttrSlot Type="Storage"/></Node>)");
  const Ref<PlantAnimHudAttrSlot> own = bare->GetComponent<PlantAnimHudAttrSlot>();
  own->InitIconTweenOnce(0.18f);
  // With no icon wired up, the slot's own node takes its place.
  EXPECT_EQ(own->IconTransform(), bare);
  own->PlayIconFeedback(false, 1, 0.08f, 0.25f, 0.04f, 0.12f);
  RunFrames();
  // A single frame is enough: the punch starts at its peak and then settles back.
  EXPECT_NEAR(bare->LocalScale().x, 0.88f, 1e-4f);
}

}  // namespace
}  // namespace sprout
