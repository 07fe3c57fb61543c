/*
 * Checks the panel that lies over the screen: sparks where a finger taps, and a full flash on
 * request. Sparks are counted over time to see them come and go back, while the flash is followed
 * through the alpha of its group frame by frame.
 */
#include "engine/ui/graphics/AlphaGroup.h"
#include "support/Finger.h"
#include "support/PanelTest.h"
#include "ui/panels/CommonScreenEffectPanel.h"

namespace sprout {
namespace {

class ScreenEffectPanelTest : public PanelTest {
 protected:
  ScreenEffectPanelTest() {
    Views().OpenView(UIPanel::ScreenEffectPanel);
    RunFrames(2);
  }

  static CommonScreenEffectPanel& Effects() {
    return *Views().GetViewModule<CommonScreenEffectPanel>(UIPanel::ScreenEffectPanel);
  }
  static Node& Flicker() { return NodeOf(UIPanel::ScreenEffectPanel, "Flicker"); }
  static float FlickerAlpha() { return Flicker().GetComponent<AlphaGroup>()->Alpha(); }
};

TEST_F(ScreenEffectPanelTest, EachTouchGetsSparksThatGoBackAfterTheirTime) {
  for (int touch = 0; touch < 4; ++touch) {
    Finger::Tap({100.0f + 150 * float(touch), 500});
    RunSeconds(0.2);
  }
  EXPECT_EQ(Effects().LiveParticleCount(), 4);
  // The first went back 1.5 s after it came; the last is still out.
  RunSeconds(0.8);
  EXPECT_EQ(Effects().LiveParticleCount(), 3);
  // The taps came at about 0, 0.2, 0.4 and 0.6 s. At 1.6 s just the first is past its 1.5 s; by
  // 2.3 s the last, due at 2.1 s, is gone too.
  RunSeconds(0.7);
  EXPECT_EQ(Effects().LiveParticleCount(), 0);
}

TEST_F(ScreenEffectPanelTest, AFlickerPlaysItsCountOfShortLoopsAndEndsUnseen) {
  EXPECT_EQ(FlickerAlpha(), 0);
  // Held by reference across the event, so the count of 3 has to be written into these same
  // options and not into a new object.
  const BasilTweenOptions& options = *Flicker().GetComponent<BasilAnimBase>()->BasilAnimation().TweenOptions;
  EXPECT_TRUE(options.IsLoop);
  EXPECT_LE(options.Duration, 1);

  Bus().SendEvent(GameEventCode::OnScreenFlicker, 3);
  EXPECT_EQ(options.LoopCount, 3);
  float brightest = 0;
  // The peak lies somewhere inside a loop, so every frame is sampled. The extra 0.2 s lets the
  // last loop finish before the alpha is read.
  for (double elapsed = 0; elapsed < 3 * options.Duration + 0.2; elapsed += FrameSeconds) {
    RunFrames(1);
    brightest = std::max(brightest, FlickerAlpha());
  }
  EXPECT_GT(brightest, 0.4f);
  EXPECT_EQ(FlickerAlpha(), 0);
  // It takes no touches, flashing or not.
  EXPECT_FALSE(Flicker().GetComponent<Graphic>()->TakesTouches());
}

}  // namespace
}  // namespace sprout
