/*
 * Judges the screen effects by their pixels: a part of the effects scene is captured plain, then
 * compared for exact equality after taps, slider drags and clears. Such a comparison holds only
 * where nothing else moves and once a fade has ended, so the time run before each capture matters
 * as much as the tap.
 */
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "support/PlayTest.h"
#include "ui/effects/screen/CameraEffectUtils.h"
#include "ui/view/UIManager.h"

namespace sprout {
namespace {

class EffectsSceneTest : public PlayTest {
 protected:
  void SetUp() override {
    Launch("effects", {270, 480});
    Do("run 0.2");
  }

  // The default of 0.6 seconds lets an effect fade in fully; callers pass less to catch it on the
  // way.
  void Tap(const std::string& button, float seconds = 0.6f) {
    Do("tap " + button);
    Do(fmt::format("run {}", seconds));
  }

  static Picture Shot() { return Renderer::Get().CaptureScreen(); }
  // The part of the greenhouse's window in which nothing moves.
  static Picture StillPart() { return Shot().Crop({0, 50, 270, 60}); }
};

TEST_F(EffectsSceneTest, EachEffectChangesThePictureAndLeavesNoTrace) {
  const Picture plain = StillPart();
  for (const std::string effect : {"Blur", "Grey", "Highlight", "Film", "Fringe", "Gauss", "Sepia", "Frost"}) {
    Tap(effect);
    EXPECT_FALSE(StillPart() == plain) << effect;
    Tap("Clear", 0.1f);
    EXPECT_TRUE(StillPart() == plain) << effect;
  }
}

TEST_F(EffectsSceneTest, EachEffectFollowsTheStrengthSliderDownToNothing) {
  const Picture plain = StillPart();
  for (const std::string effect : {"Blur", "Grey", "Highlight", "Film", "Fringe", "Gauss", "Sepia", "Frost"}) {
    Tap(effect);
    const Picture full = StillPart();
    EXPECT_FALSE(full == plain) << effect;
    // The slider is dragged from its full end to the middle, and the second drag picks it up at
    // 140, where this one let go.
    Do("drag 246 413 140 413 0.1");
    Do("run 0.6");
    EXPECT_FALSE(StillPart() == plain) << effect << " at half";
    EXPECT_FALSE(StillPart() == full) << effect << " at half";
    Do("drag 140 413 0 413 0.1");
    Do("run 0.6");
    EXPECT_TRUE(StillPart() == plain) << effect << " at nought";
    Tap("Clear", 0.1f);
  }
}

TEST_F(EffectsSceneTest, ClearAllEffectRemovesFourEffectsEvenWhileTheyFade) {
  const Picture plain = StillPart();
  for (const std::string effect : {"Blur", "Grey", "Highlight", "Film"}) {
    // At 0.05 seconds apiece the effects are still fading in when they are cleared together.
    Tap(effect, 0.05f);
  }
  EXPECT_FALSE(StillPart() == plain);
  CameraEffectUtils::Instance()->ClearAllEffect();
  Do("run 1");
  EXPECT_TRUE(StillPart() == plain);
}

TEST_F(EffectsSceneTest, APanelBlursTheGameUntilItCloses) {
  const auto blur = CameraEffectUtils::Instance()->DualBlurFeature();
  Tap("Panel");
  EXPECT_EQ(blur->GlobalIntensity(), 1);
  UIManager::Instance()->OpenView("BlurringPanel");
  Do("run 0.6");
  // Opening the panel a second time must not count the blur twice: the intensity stays at 1, and a
  // single Agree brings it to 0.
  EXPECT_EQ(blur->GlobalIntensity(), 1);
  Tap("Agree");
  EXPECT_EQ(blur->GlobalIntensity(), 0);
}

// A shader that does not compile logs an error, which fails the test.
TEST_F(EffectsSceneTest, EveryPagePlaysAndDraws) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> pages = {
      {"Books", {"Leaf", "Flip", "Riffle"}}, {"Materials", {"Switch", "Shine", "Tint"}}, {"Comics", {"Replay"}},
      {"Doors", {"Open", "Shut"}},           {"Sensors", {"Shake", "Shake", "Shake"}},
  };
  // The pages play in the listed order, and Sensors must stay last because the tally checked at
  // the end is read from the page left open.
  for (const auto& [page, buttons] : pages) {
    Tap("Tabs/" + page, 2);
    for (const std::string& button : buttons) {
      // Captured anew before each tap, so every button has to change the picture by itself,
      // including each of the three shakes.
      const Picture before = Shot();
      Tap(button, 0.3f);
      EXPECT_FALSE(Shot() == before) << button;
    }
    Do("run 6");
    ExpectSoundScreen();
  }
  EXPECT_EQ(TextAt("Tally"), "摇下来啦！");
}

}  // namespace
}  // namespace sprout
