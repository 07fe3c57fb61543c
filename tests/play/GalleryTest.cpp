/*
 * Drives the gallery scene with text commands and checks what the player would see. Each test
 * launches the scene itself, and commands build on the state left by the ones before, so their
 * order matters. Only the zoom test reads the engine directly, through the game camera.
 */
#include "engine/render/Camera.h"
#include "support/PlayTest.h"

namespace sprout {
namespace {

using GalleryTest = PlayTest;

TEST_F(GalleryTest, EveryPageIsSoundOnAShortAndATallScreen) {
  for (const int height : {960, 1200}) {
    Launch("gallery", {540, height});
    for (const std::string page : {"Text", "Motion", "Drawing", "Controls", "Home"}) {
      Do("tap Tabs/" + page);
      Do("run 0.5");
      ExpectSoundScreen();
      EXPECT_LE(Do("stats")["draw_calls"], 20) << page;
    }
  }
}

TEST_F(GalleryTest, TheHomeButtonsAnswerAndAWindowCoversThem) {
  Launch("gallery");
  Do("tap Shop");
  EXPECT_EQ(TextAt("Points/Amount"), "1490");
  EXPECT_EQ(TextAt("Gold/Amount"), "12.89万");

  Do("tap Grow");
  EXPECT_FALSE(CanTap("Grow"));
  Do("run 2");
  EXPECT_NE(TextAt("Gold/Amount"), "12.89万");

  Do("tap Quests");
  Do("run 0.3");
  ExpectSoundScreen();
  EXPECT_EQ(Do("look")["buttons"].size(), 1u);
  Do("tap Close");
  EXPECT_TRUE(CanTap("Grow"));
}

TEST_F(GalleryTest, TheGameCameraZoomsOnlyWhileItsPageIsShown) {
  Launch("gallery");
  Do("tap Tabs/Drawing");
  Do("wheel 270 480 -10");
  Do("tap Zoom");
  ExpectSoundScreen();
  EXPECT_GT(Camera::Game()->Zoom(), 1.2f);
  Do("tap Tabs/Home");
  // The camera is reached without the page, so a zoom left on it would carry over to Home.
  EXPECT_EQ(Camera::Game()->Zoom(), 1);

  // The scene also ends cleanly in that state.
  Do("tap Tabs/Drawing");
  Do("tap Zoom");
}

TEST_F(GalleryTest, TypingTheClockAndPreferencesWorkThroughTheDriver) {
  Launch("gallery");
  Do("tap Tabs/Text");
  Do("tap Field");
  Do("type <b>小 番茄");
  // One backspace takes the whole of 茄, three bytes in UTF-8, and the tag stays as literal text.
  Do("key backspace");
  EXPECT_EQ(TextAt("Echo"), "<b>小 番");

  Do("tap Tabs/Controls");
  Do("tap Water");
  Do("jump 86400");
  Do("run 0.5");
  EXPECT_EQ(TextAt("Clock"), "2026/3/3 10:00:00");
  Do("drag 270 800 270 200 0.3");
  Do("run 2");
  EXPECT_EQ(TextAt("Seventh/Body/Who"), "刚发芽");

  // The second launch must still count the one tap on Water.
  Launch("gallery");
  Do("tap Tabs/Controls");
  Do("run 0.5");
  EXPECT_EQ(TextAt("Count/Caption"), "浇过 1 次水");
}

}  // namespace
}  // namespace sprout
