/*
 * Drives a scene of widgets with text commands such as "tap" and "run" and judges it by the JSON
 * that "look" returns. One test walks the tabs at two screen heights and taps what it can reach.
 * The other follows one card through timed steps, so the lengths and order of its runs matter.
 */
#include "support/PlayTest.h"

namespace sprout {
namespace {

using WidgetSceneTest = PlayTest;

TEST_F(WidgetSceneTest, EveryButtonOfEveryPageWorksOnAShortAndATallScreen) {
  for (const int height : {960, 1200}) {
    Launch("widgets", {540, height});
    Do("run 0.1");
    for (const std::string page : {"Kit", "Values", "Texts", "Radar", "Cards", "Moves", "Placing", "Lenses"}) {
      SCOPED_TRACE(page);
      Do("tap Tabs/" + page);
      Do("run 1.2");
      int taps = 0;
      const nlohmann::json buttons = Do("look")["buttons"];
      for (const auto& button : buttons) {
        const std::string path = button["path"];
        // The paths were read once per page, so each is checked again right before its tap, as an
        // earlier tap may have changed the screen.
        if (path.find("/Pages/") == path.npos || !CanTap(path)) continue;
        Do("tap " + path);
        ++taps;
        Do("run 0.4");
        ExpectSoundScreen();
        if (CanTap("Agree")) Do("tap Agree");
      }
      EXPECT_GE(taps, 3);
    }
  }
}

TEST_F(WidgetSceneTest, ACardFlipsShakesAndSendsParticlesToATarget) {
  const auto gradeRect = [this] {
    const nlohmann::json texts = Do("look")["texts"];
    const auto grade = std::ranges::find_if(texts, [](const auto& text) { return text["text"] == "SSR"; });
    return grade == texts.end() ? nlohmann::json() : (*grade)["rect"];
  };
  Launch("widgets");
  Do("run 0.1");
  Do("tap Tabs/Cards");
  Do("tap Deck/SSR");
  // Null means that no text on screen reads "SSR" yet.
  EXPECT_TRUE(gradeRect().is_null());

  Do("run 0.8");
  const nlohmann::json shaking = gradeRect();
  EXPECT_FALSE(shaking.is_null());
  EXPECT_EQ(TextAt("Purse/Amount"), "0");
  Do("run 0.1");
  EXPECT_NE(gradeRect(), shaking);

  Do("run 2.5");
  EXPECT_EQ(TextAt("Purse/Amount"), "80");
  Do("tap Cover");
  EXPECT_TRUE(gradeRect().is_null());
}

}  // namespace

}  // namespace sprout
