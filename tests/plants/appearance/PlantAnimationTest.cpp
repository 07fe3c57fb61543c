/*
 * Drives a plant's flash and highlight through simulated time and checks the order of callbacks
 * and what is left on the images. The fixture builds the live plant template, replaces the leaf
 * image when the controller asks for a redraw, and logs callbacks by name in Steps. Tests start
 * effects through the plant animation event or by calling the controller directly, advance the
 * clock, then compare Steps, tint and scale.
 */
#include "engine/core/FrameLoop.h"
#include "plants/appearance/PlantAnimController.h"
#include "support/Content.h"
#include "support/EngineTest.h"
#include "ui/view/events/EventManager.h"

namespace sprout {
namespace {

using testing::ElementsAre;

class PlantAnimationTest : public EngineTest {
 protected:
  PlantAnimationTest() {
    Controller->Init(Highlight);
    Controller->Enable();
    // Leaf is reassigned here, so after a redraw Whiteness() reads the new image and not the one
    // it replaced.
    Controller->OnRequestRenderUpdate.Add([this] {
      Leaf = Node::Create("Leaf", Root)->AddComponent<Image>();
      Steps.emplace_back("redraw");
    });
    Controller->OnCompleteStageFinished.Add(Note("finished"));
  }

  Callback<> Note(std::string step) {
    return [this, step] { Steps.push_back(step); };
  }
  template <class... Values>
  static void Send(Values... values) {
    EventManager::Instance()->SendEvent(GameEventCode::PlantAnim_Update, values...);
  }
  float Whiteness() const { return Leaf->GetMaterial()->GetFloat("_TintIntensity"); }

  // Initialisers run in declaration order, before the constructor body. Plant must stay first,
  // since the members below look things up in it.
  Ref<Node> Plant = BuildNodes(R"(<Use template="parts/LivePlant"/>)");
  Ref<Node> Root = Plant->Find("PlantRoot");
  Ref<Image> Leaf = Node::Create("Leaf", Root)->AddComponent<Image>();
  Ref<PlantAnimController> Controller = Plant->GetComponent<PlantAnimController>();
  Ref<PlantHighlightUI> Highlight = Plant->GetComponent<PlantHighlightUI>();
  std::vector<std::string> Steps;
};

TEST_F(PlantAnimationTest, TheFlashPeaksOnceAtAnyFrameRate) {
  // At 60 frames per second the loop runs 480 short frames; at 1 it runs 8 frames of a whole
  // second, and a peak that falls inside such a frame must still be reported once.
  for (const int framesPerSecond : {60, 6, 3, 1}) {
    Steps.clear();
    Send(AnimState::OnStart);
    Send(AnimState::OnComplete, Note("done"), Note("peak"));
    for (int frame = 0; frame < 8 * framesPerSecond; ++frame) {
      FrameLoop::Get().RunFrame(1.0 / framesPerSecond);
    }
    EXPECT_THAT(Steps, ElementsAre("redraw", "peak", "finished", "done")) << framesPerSecond;
    EXPECT_EQ(Leaf->GetMaterial(), Highlight->PlantMaterial());
  }
}

TEST_F(PlantAnimationTest, AHighlightPulsesAndLeavesNothingBehind) {
  Send(AnimState::OnStart);
  RunSeconds(0.4);
  // The highlight is already on after OnStart, so the callback runs at once, with no frame in
  // between.
  Highlight->EnableHighlight(Note("already"));
  EXPECT_THAT(Steps, ElementsAre("already"));

  Send(AnimState::OnProgress, -500);
  EXPECT_FLOAT_EQ(Root->LocalScale().x, 1.15f);
  RunSeconds(0.2);
  EXPECT_NEAR(Whiteness(), 0.4f, 0.02f);
  EXPECT_EQ(Highlight->SelectEffectConfig(45, true).name, "普通正向");
  EXPECT_EQ(Highlight->SelectEffectConfig(29, false).name, "微小负向");

  Send(AnimState::OnEnd);
  RunSeconds(0.4);
  EXPECT_FALSE(Highlight->IsHighlighting() || Leaf->GetMaterial() || Plant->Find("Shade")->IsActiveSelf());
  EXPECT_EQ(Root->LocalScale(), Vec3(1));
}

TEST_F(PlantAnimationTest, ThePlantStaysWhiteUntilItsGateOpens) {
  const CompletionSource<> gate;
  const Task<> flash = Controller->PlayFlashHoldAsync(Note("peak"), gate.GetTask(), 0.2f, Note("reveal"));
  RunSeconds(5);
  EXPECT_TRUE(Steps.empty());
  EXPECT_EQ(Whiteness(), 1);
  // Completing the gate runs redraw, peak and reveal inside this call: no frame passes before the
  // check.
  gate.Complete();
  EXPECT_THAT(Steps, ElementsAre("redraw", "peak", "reveal"));
  EXPECT_EQ(Whiteness(), 1) << "so are the new images";
  RunSeconds(0.6);
  EXPECT_TRUE(flash.IsDone());
  EXPECT_EQ(Whiteness(), 0);
}

TEST_F(PlantAnimationTest, ALostCallbackOrHighlightCannotHangTheFlash) {
  const Task<> flash = Controller->PlayFlashHoldAsync(Note("peak"), {}, 0, Note("reveal"));
  RunSeconds(0.5);
  // The highlight dies halfway through the flash, yet the task must still complete and report
  // "finished".
  Highlight->DestroyNow();
  RunSeconds(1);
  EXPECT_TRUE(flash.IsDone());
  EXPECT_THAT(Steps, ElementsAre("redraw", "peak", "reveal", "finished"));

  EXPECT_EQ(PlantAnimController::ActiveInstance(), Controller);
  Plant->DestroyNow();
  EXPECT_FALSE(PlantAnimController::ActiveInstance());
}

}  // namespace

}  // namespace sprout
