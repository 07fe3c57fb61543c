/*
 * Calls the test scenes' set-up with several scene names and searches the scene tree for the
 * controllers it makes. All calls work on the same tree, so the checks for absence must come
 * before the calls that create something.
 */
#include "devtools/testscenes/CarditChandongJellyShakeTestController.h"
#include "devtools/testscenes/CarditFallFreeFallLoopTest.h"
#include "devtools/testscenes/RegisterTestScenes.h"
#include "engine/scene/SceneTree.h"
#include "game/startup/assets/DefaultPackage.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using TestSceneSetUpTest = EngineTest;

int Count(auto found) {
  return int(found.size());
}

// The set-up makes a card scene's controller only in that scene, once, and hands it the run card template.
TEST_F(TestSceneSetUpTest, ItMakesEachCardControllerOnlyInItsOwnScene) {
  UseShippedPackage();
  for (const std::string_view other : {"Resources/FirstScene", "DevScenes/radar", "DevScenes/fallen"}) {
    SetUpTestScenes(other);
  }
  // Inactive nodes are searched too, or a controller made but hidden would go unnoticed.
  EXPECT_FALSE(SceneTree::Get().FindComponent<CarditFallFreeFallLoopTest>(Search::IncludeInactive));
  EXPECT_FALSE(SceneTree::Get().FindComponent<CarditChandongJellyShakeTestController>(Search::IncludeInactive));

  // Scene names are matched without regard to case, and the second call finds the controller of
  // the first instead of adding another.
  SetUpTestScenes("devscenes/FALL");
  SetUpTestScenes("DevScenes/fall");
  EXPECT_EQ(Count(SceneTree::Get().FindComponents<CarditFallFreeFallLoopTest>(Search::IncludeInactive)), 1);
  // This search leaves out inactive nodes, so it also proves that the controller is active.
  const Ref<CarditFallFreeFallLoopTest> fall = SceneTree::Get().FindComponent<CarditFallFreeFallLoopTest>();
  ASSERT_TRUE(fall);
  EXPECT_TRUE(fall->CardTemplate);
  EXPECT_EQ(fall->GetNode().Name(), "CarditFallFreeFallLoopTest");
  EXPECT_FALSE(SceneTree::Get().FindComponent<CarditChandongJellyShakeTestController>(Search::IncludeInactive));

  SetUpTestScenes("DevScenes/jelly");
  const Ref<CarditChandongJellyShakeTestController> jelly =
      SceneTree::Get().FindComponent<CarditChandongJellyShakeTestController>();
  ASSERT_TRUE(jelly);
  EXPECT_TRUE(jelly->CardTemplate);
  EXPECT_TRUE(jelly->ShakeEffect());
}

}  // namespace
}  // namespace sprout
