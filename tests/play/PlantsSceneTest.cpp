/*
 * Opens each tab of the plants scene, rerolls it and checks the screen, then grows a plant three
 * times and evolves it.
 */
#include "support/PlayTest.h"

namespace sprout {
namespace {

using PlantsSceneTest = PlayTest;

TEST_F(PlantsSceneTest, ShowsEverySheetAndGrowsAPlantUntilItEvolves) {
  Launch("plants");
  Do("run 0.2");
  for (const std::string tab : {"Stages", "Grades", "Hybrids", "Evolutions", "Greenhouse"}) {
    Do("tap Tabs/" + tab);
    Do("tap Reroll");
    Do("run 0.2");
    ExpectSoundScreen();
  }
  const std::string name = TextAt("GreenhousePage/Name").value();
  for (int stage = 1; stage <= 3; ++stage) {
    Do("tap Grow");
    Do("run 3");
  }
  Do("tap Evolve");
  Do("run 3");
  // An unchanged name also ends with itself, so Ne is what proves that something was put before
  // it.
  EXPECT_THAT(TextAt("GreenhousePage/Name").value(), testing::AllOf(testing::Ne(name), testing::EndsWith(name)));
}

}  // namespace

}  // namespace sprout
