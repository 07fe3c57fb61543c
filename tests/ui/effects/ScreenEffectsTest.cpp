/*
 * Checks the full-screen effects both by the state of their passes and by the pixels they leave.
 * Tests go through the shared CameraEffectUtils object and then ask whether a pass is on, read the
 * blur feature's values, or draw a frame and sample it. World holds what the game camera draws,
 * while boxes added without it belong to the interface. Several tests set an effect and then undo
 * it, since the passes must all be off again afterwards.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/system/Random.h"
#include "support/Content.h"
#include "support/DrawingTest.h"
#include "ui/effects/blur/UIBlurBackground.h"
#include "ui/effects/film/CGRenderFeature.h"
#include "ui/effects/screen/CameraEffectUtils.h"

namespace sprout {
namespace {

class ScreenEffectsTest : public DrawingTest {
 protected:
  static bool AnyPassIsOn() {
    return std::ranges::any_of(Camera::Game()->Passes(), &PostPass::IsOn) ||
           std::ranges::any_of(Camera::Ui()->Passes(), &PostPass::IsOn);
  }

  // Members are initialised in this order: the cameras come first, and Blur is reached through
  // Effects, so it must stay below it.
  const Ref<Node> Cameras = BuildNodes(R"(<Use template="parts/Cameras" name="CameraGroup"/>)");
  const Ref<Node> World = AddCanvas(DrawLayer::Game)->GetNode();
  const Ref<CameraEffectUtils> Effects = CameraEffectUtils::Instance();
  DualBlurRendererFeature& Blur = *Effects->DualBlurFeature();
};

TEST_F(ScreenEffectsTest, NoPassRunsWhileEverythingIsOff) {
  EXPECT_FALSE(AnyPassIsOn());
  // These values sit at the edge of off: a blur of 0.01 runs no pass while 0.011 does, and an
  // aberration with either argument at zero counts as off.
  Effects->SetDualBlurImmediate(0.01f);
  Effects->SetOldFilmEffect(0.01f);
  Effects->SetPlantHighlightImmediate(0.0009f);
  Effects->SetAberration(1, 0);
  Effects->SetAberration(0, 0.1f);
  RunSeconds(0.2);
  EXPECT_FALSE(AnyPassIsOn());
  Effects->SetDualBlurImmediate(0.011f);
  EXPECT_TRUE(AnyPassIsOn());
}

TEST_F(ScreenEffectsTest, TwoFadesCallBackOnceAndTheOtherEffectGoesOff) {
  int calls = 0;
  // A target of 1.7 has to be clamped to 1: half the fade then gives 0.5, where 1.7 would give
  // 0.85 and miss the range. Blur and grey fade together, yet the callback comes once.
  Effects->SetGameCamBlur(1.7f, 0.2f, [&] { ++calls; }, BlurEffectType::Blur | BlurEffectType::Gray);
  RunSeconds(0.1);
  EXPECT_NEAR(Blur.GlobalIntensity(), 0.5f, 0.2f);
  RunSeconds(0.3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Blur.GrayscaleIntensity(), 1);
  // With no duration the callback runs before the call returns. Grey is not asked for here, so it
  // drops to 0.
  Effects->SetGameCamBlur(0.5f, 0, [&] { ++calls; });
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(Blur.GrayscaleIntensity(), 0);
}

TEST_F(ScreenEffectsTest, AnImmediateSetStopsTheFadeAndDropsItsCallback) {
  const Callback<> never = [] { ADD_FAILURE(); };
  Effects->SetDualBlur(1, 0.5f, never);
  Effects->SetGrayscale(1, 0.5f, never);
  Effects->SetOldFilmIntensityAnim(1, 0.5f, never);
  Effects->EnablePlantHighlightFixed(Vec2(0.5f), Vec2(0.2f), 1, 0.5f, never);
  RunSeconds(0.2);
  // The fades are cut at 0.2 of their 0.5 seconds. This one call has to stop both the blur and the
  // grey, and the second that follows would expose a fade still running.
  Effects->SetGameCamBlur(0, 0);
  Effects->SetOldFilmEffect(0);
  Effects->DisablePlantHighlight(0);
  RunSeconds(1);
  EXPECT_FALSE(AnyPassIsOn());
}

TEST_F(ScreenEffectsTest, GreyReachesTheGameButNotThePanels) {
  AddBox(Red, {-200, 0}, {200, 200}, World);
  AddBox(Red, {200, 0}, {200, 200});
  Effects->SetGameGray(true);
  Shoot();
  // Pure red turns to grey by its luma weight, 0.299, in all three channels.
  EXPECT_THAT(PixelAt({-200, 0}), LooksLike({0.299f, 0.299f, 0.299f}));
  EXPECT_THAT(PixelAt({200, 0}), LooksLike(Red));
}

TEST_F(ScreenEffectsTest, TheHighlightFollowsItsTargetAndStaysWhenThatGoes) {
  AddBox(White, {0, 0}, {1080, 1920}, World);
  const Ref<Node> target = AddNode({0, 0}, {200, 200}, World);
  Effects->EnablePlantHighlight(target, {}, Camera::Game(), 1, 0);
  // Two frames let the highlight catch up with the move before the target is destroyed, and two
  // more let it meet the loss. The sampled point (-420, 500) is 20 units outside the target's left
  // edge at -400 and is still lit, while the target's first place is dark.
  target->SetAnchoredPosition({-300, 500});
  RunFrames(2);
  target->Destroy();
  RunFrames(2);
  Shoot();
  EXPECT_THAT(PixelAt({-420, 500}), LooksLike(White));
  EXPECT_THAT(PixelAt({0, 0}), LooksLike(Black));
}

TEST_F(ScreenEffectsTest, ABackdropShowsTheBlurredGameAndGivesBackWhatItTook) {
  AddBox(Green, {0, 0}, {1080, 1920}, World);
  const int iterations = Blur.settings.iterations;
  const Ref<Node> glass = BuildNodes(R"(<UIBlurBackground size="400" blurIterations="6"/>)", Root);
  Shoot();
  EXPECT_THAT(PixelAt({0, 0}), LooksLike(Green));
  EXPECT_EQ(Blur.settings.iterations, 6);
  // Applying the settings again while they are in force must not store the 6 as the value to give
  // back.
  glass->GetComponent<UIBlurBackground>()->ApplyBlurSettings();
  glass->GetComponent<UIBlurBackground>()->RequestBlur();
  glass->SetActive(false);
  EXPECT_EQ(Blur.settings.iterations, iterations);
  EXPECT_FALSE(AnyPassIsOn());
}

TEST_F(ScreenEffectsTest, TheFilmsLeaveTheGamesRandomNumbersAlone) {
  RendererList::Current().Find<CGRenderFeature>()->settings.enable = true;
  Effects->SetOldFilmEffect(1);
  // Seeding twice with 5 makes the next draw known. If the films took a number from this generator
  // during Shoot, the draw after it would differ.
  Random::Seed(5);
  const float expected = Random::Value();
  Random::Seed(5);
  Shoot();
  EXPECT_EQ(Random::Value(), expected);
}

}  // namespace
}  // namespace sprout
