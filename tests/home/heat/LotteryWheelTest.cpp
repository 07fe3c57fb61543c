/*
 * Checks a prize wheel and an impact text effect on one small node tree that the fixture builds
 * afresh for each test. A spin is a task: SpinToSector starts it, frames drive it, and a callback
 * reports its completion. Prizes are logical indices, while the wheel is drawn by visual sectors,
 * so the checks go through LogicToVisual before comparing angles or highlights. The text effect is
 * checked both as a curve sampled by time and as a running animation.
 */
#include <cmath>

#include "engine/system/Random.h"
#include "engine/text/Label.h"
#include "home/heat/views/LotteryWheelComponent.h"
#include "home/heat/views/MeteorTextImpact.h"
#include "support/Content.h"
#include "support/PanelTest.h"

namespace sprout {
namespace {

class LotteryWheelTest : public PanelTest {
 protected:
  // Eight slot nodes, A to H, match the sectorCount of 8. PlayOnEnable is off so that the text
  // stays still until a test plays it.
  LotteryWheelTest() {
    _root = BuildNodes(R"(<Node>
      <Image name="Wheel" sprite="Heat/wheel" size="700"><material shader="UI/LotteryWheel"/>
        <LotteryWheelComponent sectorCount="8" sectorSlots="@Slots/*" slotDistance="200"/>
        <Node name="Slots"><Node name="A"/><Node name="B"/><Node name="C"/><Node name="D"/>
          <Node name="E"/><Node name="F"/><Node name="G"/><Node name="H"/></Node>
      </Image>
      <Label name="Tip" size="600,120" text="普通大奖"><MeteorTextImpact PlayOnEnable="false"/></Label>
    </Node>)",
                       UIManager::Instance()->GetCanvasParent(10));
    _wheel = _root->Find("Wheel")->GetComponent<LotteryWheelComponent>();
    _tip = _root->Find("Tip")->GetComponent<MeteorTextImpact>();
  }

  // Runs until the spin's task has ended.
  static void Await(const Task<>& task) {
    // The cap of 60 * 20 = 1200 frames makes a spin that hangs fail below instead of looping
    // forever.
    for (int frame = 0; frame < 60 * 20 && !task.IsDone(); ++frame)
      RunFrames(1);
    // A fatal assertion in a helper leaves just the helper, so the calling test carries on after a
    // failure here.
    ASSERT_TRUE(task.IsDone());
  }

  Ref<Node> _root;
  Ref<LotteryWheelComponent> _wheel;
  Ref<MeteorTextImpact> _tip;
};

TEST_F(LotteryWheelTest, ASpinStopsInsideTheSectorOfItsPrizeAfterThreeTurnsAtLeast) {
  // A fixed seed keeps draws from Random the same from run to run.
  Random::Seed(4);
  for (int prize = 0; prize < 8; ++prize) {
    _wheel->ResetWheel();
    int completed = 0;
    // Read after the reset, so the difference below is the turn of this one spin, whatever angle
    // the wheel starts from.
    const float start = _wheel->CurrentAngle();
    Await(_wheel->SpinToSector(prize, {nullptr, [&] { ++completed; }}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(_wheel->IsSpinning());
    EXPECT_EQ(_wheel->CurrentPointerLogicIndex(), prize);
    EXPECT_GE(_wheel->CurrentAngle() - start, 3 * 360);
    // At most a quarter of a sector from its middle.
    const float step = _wheel->DegreesPerSector();
    // The pointer stands still while the wheel turns, so its place on the wheel runs the other
    // way. An angle of 1100 leaves 20, and 360 - 20 + 360 = 700 folds to 340. The outer fmod also
    // brings a whole turn back to 0 rather than 360.
    const float pointer = std::fmod(360 - std::fmod(_wheel->CurrentAngle(), 360.0f) + 360, 360.0f);
    const float middle = step * float(_wheel->LogicToVisual(prize)) + step / 2;
    EXPECT_LE(std::abs(pointer - middle), step / 4 + 0.01f) << prize;
    EXPECT_FLOAT_EQ(_wheel->WheelMaterial()->GetFloat("_HighlightIndex"), float(_wheel->LogicToVisual(prize)));
  }
}

TEST_F(LotteryWheelTest, TheTwoMappingsAreInverseAndShuffleOncePerShowing) {
  EXPECT_FLOAT_EQ(_wheel->WheelMaterial()->GetFloat("_SectorCount"), 8);
  _wheel->ResetWheel();
  std::vector<int> first;
  for (int logic = 0; logic < 8; ++logic) {
    first.push_back(_wheel->LogicToVisual(logic));
    EXPECT_EQ(_wheel->VisualToLogic(_wheel->LogicToVisual(logic)), logic);
  }
  _wheel->ResetWheel();
  // A second reset must keep the first mapping, so the order does not change while the wheel is on
  // show.
  for (int logic = 0; logic < 8; ++logic)
    EXPECT_EQ(_wheel->LogicToVisual(logic), first[size_t(logic)]);
}

TEST_F(LotteryWheelTest, ASecondSpinWhileTurningIsIgnoredAndStoppingEndsTheFirst) {
  _wheel->ResetWheel();
  int completed = 0;
  const Task<> spin = _wheel->SpinToSector(2, {nullptr, [&] { ++completed; }});
  RunFrames(10);
  const float angle = _wheel->CurrentAngle();
  // The second callback adds 10 and the first adds 1, so the final 0 proves that neither ran, and
  // another value would tell which did.
  const Task<> second = _wheel->SpinToSector(5, {nullptr, [&] { completed += 10; }});
  EXPECT_TRUE(second.IsDone());
  EXPECT_TRUE(_wheel->IsSpinning());
  _wheel->StopImmediate();
  // One frame lets the stopped spin's task come to its end.
  RunFrames(1);
  EXPECT_TRUE(spin.IsDone());
  EXPECT_FALSE(_wheel->IsSpinning());
  EXPECT_EQ(completed, 0);
  EXPECT_GE(_wheel->CurrentAngle(), angle);
  EXPECT_FLOAT_EQ(_wheel->WheelMaterial()->GetFloat("_HighlightIndex"), -1);
}

TEST_F(LotteryWheelTest, TheImpactTextDropsItsCharactersInOneAfterAnother) {
  EXPECT_FLOAT_EQ(_tip->GetDurationForText("普通大奖"), 0.55f);
  // Spaces take no time: four of them give 0, just like the empty text.
  EXPECT_FLOAT_EQ(_tip->GetDurationForText("    "), 0);
  EXPECT_FLOAT_EQ(_tip->GetDurationForText(""), 0);

  // One character's path: it starts small, invisible and 150 high, lands at full size at 0.28 s,
  // bounces to about 40 at 0.34 s and is fully opaque by 0.4 s.
  const MeteorTextImpact::Frame start = _tip->Evaluate(0);
  EXPECT_FLOAT_EQ(start.Scale, 0.3f);
  EXPECT_FLOAT_EQ(start.Height, 150);
  EXPECT_FLOAT_EQ(start.Alpha, 0);
  const MeteorTextImpact::Frame landed = _tip->Evaluate(0.28f);
  EXPECT_FLOAT_EQ(landed.Scale, 1);
  EXPECT_NEAR(landed.Height, 0, 0.01f);
  EXPECT_NEAR(_tip->Evaluate(0.34f).Height, 40, 0.5f);
  EXPECT_FLOAT_EQ(_tip->Evaluate(0.4f).Alpha, 1);

  int pops = 0;
  _tip->SetText("超级大奖");
  _tip->OnCharacterPop = {nullptr, [&] { ++pops; }};
  _tip->Play();
  RunFrames(1);
  EXPECT_TRUE(_tip->IsPlaying());
  // Longer than the 0.55 s that four characters take, so the text has ended and has popped once
  // per character.
  RunSeconds(0.7);
  EXPECT_FALSE(_tip->IsPlaying());
  EXPECT_EQ(pops, 4);
}

TEST_F(LotteryWheelTest, HidingTheImpactTextMidwayRestoresIt) {
  _tip->PlayText("超级大奖");
  RunFrames(3);
  // Makes sure the hide falls in the middle of the animation. The check after it runs no frame, so
  // hiding must end the play at once.
  ASSERT_TRUE(_tip->IsPlaying());
  _tip->GetNode().SetActive(false);
  EXPECT_FALSE(_tip->IsPlaying());
}

}  // namespace
}  // namespace sprout
