/*
 * Plays the strategy choice on top of the home and checks how its windows share the screen: which
 * panels are open together, and which buttons can still be tapped beneath another window. Each
 * test launches the scene afresh and lets 2 s pass, and those that need the bar first leave the
 * choice with Back.
 */
#include "support/PlayTest.h"

namespace sprout {
namespace {

using testing::Contains;
using testing::Not;

class StrategySceneTest : public PlayTest {
 protected:
  std::vector<std::string> Panels() { return Do("look")["panels"]; }
};

TEST_F(StrategySceneTest, TheChoiceOpensOverTheHomeWithTheFloatingTextsAsInTheGame) {
  Launch("strategy");
  Do("run 2");
  const std::vector<std::string> panels = Panels();
  EXPECT_THAT(panels, Contains("HomePanel"));
  EXPECT_THAT(panels, Contains("MvpHomePanel"));
  EXPECT_THAT(panels, Contains("TextHudPanel"));
  ExpectSoundScreen();
}

TEST_F(StrategySceneTest, TheGrantedGoldIsCountedOnce) {
  Launch("strategy");
  Do("run 2");
  Do("tap Bg/Back");
  Do("run 1");
  // A missing label reads as -1 instead of throwing; the final comparison then fails, as -1 is not
  // 4999.
  const int before = std::stoi(TextAt("Gold/Amount").value_or("-1"));
  Do("tap Bar/Row/Gold");
  Do("run 2");
  EXPECT_EQ(std::stoi(TextAt("Gold/Amount").value_or("-1")), before + 5000);
}

TEST_F(StrategySceneTest, TheBannerStepsAsideForTheCropList) {
  Launch("strategy");
  Do("run 2");
  Do("tap Bg/Back");
  Do("run 1");
  Do("tap Bar/Row/Options");
  Do("run 0.5");
  // The banner must be tappable first, or its being out of reach later would prove nothing.
  ASSERT_TRUE(CanTap("Banner/Next"));
  Do("tap Bar/Row/Crops");
  Do("run 1");
  EXPECT_THAT(Panels(), Contains("MvpSeedSelectPanel"));
  EXPECT_FALSE(CanTap("Banner/Next"));
  EXPECT_FALSE(CanTap("Banner/Menu/Options/Option[1]"));
  ExpectSoundScreen();
}

TEST_F(StrategySceneTest, AWindowOverTheBarTakesItsTaps) {
  Launch("strategy");
  Do("run 2");
  ASSERT_TRUE(CanTap("Bar/Row/Gold"));
  Do("tap Bg/Back");
  Do("run 1");
  Do("tap Bar/Row/Crops");
  Do("run 1");
  ASSERT_THAT(Panels(), Contains("MvpSeedSelectPanel"));
  for (const char* button :
       {"Bar/Row/NewRecord", "Bar/Row/Choose", "Bar/Row/Crops", "Bar/Row/Options", "Bar/Row/Gold"}) {
    EXPECT_FALSE(CanTap(button)) << button;
  }
  // Choosing a crop closes the list, which gives the bar its taps back.
  Do("tap Viewport/Cell[2]");
  Do("run 0.5");
  Do("tap Body/Select");
  Do("run 1");
  ASSERT_THAT(Panels(), Not(Contains("MvpSeedSelectPanel")));
  EXPECT_TRUE(CanTap("Bar/Row/Gold"));
}

}  // namespace
}  // namespace sprout
