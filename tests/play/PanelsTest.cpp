/*
 * Drives the panels scene by taps and checks, through the look command, which panel has the focus,
 * which buttons can be tapped and what text is shown. Each test launches the scene anew and runs
 * it on between taps, so that a panel has time to open or go before it is read.
 */
#include "support/PlayTest.h"

namespace sprout {
namespace {

using PanelsSceneTest = PlayTest;

TEST_F(PanelsSceneTest, TheDriverSeesPanelsAndTheirFocus) {
  Launch("panels");
  Do("run 0.2");
  Do("tap Bag");
  Do("tap Question");
  Do("until CommonTipPanel 1");
  Do("run 0.4");
  EXPECT_EQ(Do("look")["panels"], nlohmann::json({"TipWindowPanel", "CommonTipPanel", "TextHudPanel"}));
  EXPECT_EQ(Do("look")["focus"], "CommonTipPanel");
  // The tip must keep taps from the button beneath it, which was tapped a moment ago.
  EXPECT_FALSE(CanTap("Question"));
  Do("tap Cancel");
  Do("run 0.4");
  EXPECT_EQ(Do("look")["focus"], "");
  EXPECT_EQ(TextAt("Line/Text"), "番茄松了一口气");

  for (const std::string panel : {"Mask", "Advice"}) {
    Do("tap " + panel);
    Do("run 0.5");
    EXPECT_THAT(Do("look")["focus"].get<std::string>(), testing::HasSubstr(panel));
    // With no button to tap, only time can end this panel, hence the three seconds before the next
    // tap.
    EXPECT_TRUE(Do("look")["buttons"].empty());
    Do("run 3");
  }
  Do("tap Many");
  Do("run 2");
  ExpectSoundScreen();
}

// A toast is shown on screen, a newer one takes the place of the one before, and it leaves by itself.
TEST_F(PanelsSceneTest, AToastShowsAndLeavesByItself) {
  Launch("panels");
  Do("run 0.2");
  Do("tap Toast");
  Do("run 0.3");
  Do("tap Toast");
  Do("run 0.3");
  int toasts = 0;
  const nlohmann::json look = Do("look");
  for (const nlohmann::json& text : look["texts"]) {
    if (text["path"].get<std::string>().ends_with("Spot/Plate/Text")) ++toasts;
  }
  EXPECT_EQ(toasts, 1);
  EXPECT_EQ(TextAt("Spot/Plate/Text"), "已复制邀请码，快去分享给好友吧");
  ExpectSoundScreen();
  Do("run 3");
  EXPECT_EQ(TextAt("Spot/Plate/Text"), std::nullopt);
}

TEST_F(PanelsSceneTest, TheSampleAdPlaysThroughTheWholeAdStack) {
  Launch("panels");
  Do("run 0.2");
  Do("tap Ad");
  Do("until LocalAdPanel 2");
  EXPECT_EQ(Do("look")["focus"], "LocalAdPanel");
  // The reward needs the ad watched first: here Finish follows 3.2 seconds, while below Skip is
  // tapped at once and earns nothing.
  Do("run 3.2");
  Do("tap Finish");
  Do("run 0.6");
  EXPECT_EQ(TextAt("Line/Text"), "广告看完了，奖励到手");
  Do("run 3");
  Do("tap Ad");
  Do("until LocalAdPanel 2");
  Do("tap Skip");
  Do("run 0.6");
  EXPECT_EQ(TextAt("Line/Text"), "广告没有看完，没有奖励");
}

}  // namespace
}  // namespace sprout
