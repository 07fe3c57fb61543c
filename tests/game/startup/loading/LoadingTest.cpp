/*
 * Runs the loading visuals frame by frame: scene progress, the bar that smooths it, the curtain
 * and fade panels, and the boot screen. Time passes just where a test calls RunFrames or
 * RunSeconds, so each check sits at a chosen moment of an animation. Counters raised in callbacks
 * show that an end is reported once and not too early.
 */
#include "engine/scene/SceneTree.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "engine/ui/graphics/Image.h"
#include "game/startup/boot/BeginStaticPanel.h"
#include "game/startup/loading/LoadingProgressDriver.h"
#include "game/startup/loading/SceneLoader.h"
#include "support/PanelTest.h"
#include "support/Sounds.h"
#include "ui/view/UIPanel.h"

namespace sprout {
namespace {

using testing::Contains;
using testing::ElementsAre;
using LoadingTest = PanelTest;

TEST_F(LoadingTest, AHeldSceneWaitsAtOneHalfAndCompletesOnce) {
  SceneLoader loader(SceneName::GameScene, false);
  std::vector<float> reports;
  int completions = 0;
  loader.BeginLoad([&](float progress) { reports.push_back(progress); }, [&] { ++completions; });
  // Active is called before any frame has run, and it is not remembered: after twenty frames
  // progress still rests at 0.5 and the scene is inactive.
  loader.Active();
  RunFrames(20);
  EXPECT_EQ(reports.front(), 0);
  EXPECT_EQ(reports.back(), 0.5f);
  EXPECT_FALSE(SceneLoader::IsActiveScene(SceneName::GameScene));

  // Called twice on purpose; the completion must still be counted once.
  loader.Active();
  loader.Active();
  RunFrames(20);
  EXPECT_FLOAT_EQ(reports.back(), 0.85f);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(SceneLoader::IsActiveScene(SceneName::GameScene));

  loader.Kill();
  EXPECT_FALSE(SceneLoader::IsActiveScene(SceneName::GameScene));
}

TEST_F(LoadingTest, TheBarSpeedsUpAndNeitherOvershootsNorGoesBack) {
  LoadingProgressDriver driver;
  std::vector<float> shown;
  // The pair is the starting and the top speed per second. At sixty frames a second the first step
  // is 0.35 / 60 = 0.0058 and a late one 0.85 / 60 = 0.014.
  driver.Start([&](float progress) { shown.push_back(progress); }, {0.35f, 0.85f}, -1);
  driver.SetTargetProgress(0.6f);
  // A target below the current one is ignored, so the bar settles at 0.6.
  driver.SetTargetProgress(0.3f);
  RunSeconds(3);
  EXPECT_NEAR(shown[1], 0.0058, 0.0001);
  EXPECT_EQ(shown.back(), 0.6f);

  // Targets above 1 are cut to 1, which the bar reaches exactly.
  driver.SetTargetProgress(1.7f);
  RunSeconds(2);
  const auto full = std::ranges::find(shown, 1.0f);
  ASSERT_NE(full, shown.end());
  // The step that lands on 1 may be cut short, so the two values before it are compared.
  EXPECT_NEAR(full[-1] - full[-2], 0.014, 0.0005);
  EXPECT_TRUE(std::ranges::is_sorted(shown));

  driver.Stop(false);
  shown.clear();
  // Stop(true) reports a final 1 even after an earlier stop, and no later frame adds to it.
  driver.Stop(true);
  RunFrames(3);
  EXPECT_THAT(shown, ElementsAre(1));
}

// The slider runs from 1 to 0 while the curtain closes. It is shut by 1.2 seconds, but OnOpened
// comes only after a hold, before 1.8. Each round closes the view again so that the next can open
// it with other data.
TEST_F(LoadingTest, TheCurtainClosesIsHeldAndOpens) {
  const auto slider = [](std::string_view curtain) {
    return NodeOf(UIPanel::LoadingPanel, curtain).GetComponent<Image>()->OwnShaderValues().GetFloat("_Slider");
  };
  for (const auto& [values, curtain] :
       {std::pair(SW_ViewData(), "Leaves"), {SW_ViewData(1), "Leaves"}, {SW_ViewData(2), "Stars"}}) {
    int steps = 0;
    Views().OpenView(UIPanel::LoadingPanel, {.OnOpened = [&] { ++steps; }}, {values});
    EXPECT_TRUE(NodeOf(UIPanel::LoadingPanel, curtain).IsActiveSelf());
    EXPECT_EQ(slider(curtain), 1);
    EXPECT_THAT(SoundingEffects(), Contains(SeAudio::Loading_Whoosh01));
    RunSeconds(1.2);
    EXPECT_EQ(slider(curtain), 0);
    EXPECT_FALSE(ShownTexts().empty());
    EXPECT_EQ(steps, 0);
    RunSeconds(0.6);
    EXPECT_EQ(steps, 1);

    Views().CloseView(UIPanel::LoadingPanel, [&] { ++steps; });
    RunSeconds(0.3);
    EXPECT_NEAR(slider(curtain), 0.5, 0.2);
    EXPECT_EQ(steps, 1);
    RunSeconds(0.5);
    EXPECT_EQ(steps, 2);
  }
}

TEST_F(LoadingTest, TheFadeRunsBackwardsToClose) {
  const auto alpha = [] { return NodeOf(UIPanel::NoneBlackPanel, "Shade").GetComponent<AlphaGroup>()->Alpha(); };
  // Counts the opened and the closed callback together, hence 2 at the end.
  int steps = 0;
  Views().OpenView(UIPanel::NoneBlackPanel, {.OnOpened = [&] { ++steps; }});
  RunSeconds(0.1);
  EXPECT_LT(alpha(), 0.5);
  EXPECT_EQ(steps, 0);
  RunSeconds(0.4);
  EXPECT_EQ(alpha(), 1);

  Views().CloseView(UIPanel::NoneBlackPanel, [&] { ++steps; });
  RunSeconds(0.3);
  EXPECT_LT(alpha(), 0.5);
  RunSeconds(0.2);
  EXPECT_EQ(steps, 2);
}

TEST_F(LoadingTest, TheBootScreenKeepsOneLoginListenerAndIsDeafOnceItHasGone) {
  std::string heard;
  BeginStaticPanel::Create();
  BeginStaticPanel::ShowLoginBtn([&] { heard += "first "; });
  // The second listener replaces the first, and the repeated Create below keeps both the panel and
  // this listener.
  BeginStaticPanel::ShowLoginBtn([&] { heard += "second "; });
  BeginStaticPanel::Create();
  ASSERT_EQ(SceneTree::Get().FindComponents<BeginStaticPanel>().size(), 1u);
  const Ref<Node> login = SceneTree::Get().FindByName("Login");
  EXPECT_TRUE(login->IsActiveInHierarchy());
  login->GetComponent<Button>()->Clicked.Emit();

  // A progress of 1 is shown as 100%, and showing a message hides the login button.
  BeginStaticPanel::ShowMessage("游戏初始化...", 1);
  RunFrames();
  EXPECT_THAT(ShownTexts(), testing::IsSupersetOf({"游戏初始化...", "100%"}));
  EXPECT_FALSE(login->IsActiveInHierarchy());

  BeginStaticPanel::ClosePanelForAnim([&] { heard += "closed"; });
  RunSeconds(2);
  // The panel is gone by now: both calls must be harmless, and the second callback must not run.
  BeginStaticPanel::OnMessage("太迟了");
  BeginStaticPanel::ClosePanelForAnim([&] { heard += " again"; });
  EXPECT_EQ(heard, "second closed");
  // The reference turns false once its node has been destroyed.
  EXPECT_FALSE(login);
}

}  // namespace

}  // namespace sprout
