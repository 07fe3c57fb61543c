/*
 * Plays the skill tree scene through its buttons and reads the labels back, covering a purchase
 * kept across a relaunch, the tip windows of locked and reached skills, and the status line of a
 * seed cell. Taps go through one helper that lets 0.6 s of play pass after each.
 */
#include "support/PlayTest.h"

namespace sprout {
namespace {

class SkillsSceneTest : public PlayTest {
 protected:
  void Tap(const std::string& path, int times = 1) {
    for (int tap = 0; tap < times; ++tap) {
      Do("tap " + path);
      Do("run 0.6");
    }
  }
};

TEST_F(SkillsSceneTest, ALevelBoughtInTheTipWindowOutlastsARestart) {
  Launch("skills");
  Do("run 0.5");
  Tap("BLUE/Raise", 3);
  Tap("BLUE/Tree/Rail/Skills/Skill3");
  Tap("Upgrade");
  EXPECT_THAT(Do("look").dump(), testing::HasSubstr("科研点不足"));
  Tap("Grant");
  Tap("BLUE/Tree/Rail/Skills/Skill3");
  Tap("Upgrade");
  EXPECT_EQ(TextAt("Points/Amount"), "460");

  Launch("skills");
  Do("run 0.5");
  Tap("BLUE/Tree/Rail/Skills/Skill3");
  EXPECT_EQ(TextAt("Points/Amount"), "460");
  EXPECT_EQ(TextAt("Plate/Ribbon/Title"), "超限红利Lv.2");
  EXPECT_THAT(TextAt("Desc").value(), testing::HasSubstr("科研点增产 12%"));

  Tap("BLUE/Tree/Rail/Skills/Skill6");
  EXPECT_EQ(TextAt("Plate/Ribbon/Title"), "显微淘金");
  EXPECT_FALSE(CanTap("Upgrade"));
}

TEST_F(SkillsSceneTest, EverySkillsTipFitsLockedAndAtEachLevel) {
  Launch("skills");
  Do("run 0.5");
  for (const std::string protocol : {"GREEN", "BLUE", "RED"}) {
    for (const bool isReached : {false, true}) {
      for (const int level : {0, 3, 6, 10}) {
        Tap(fmt::format("{}/Tree/Rail/Skills/Skill{}", protocol, level));
        // Only the reached pass buys, three times up to the level whose title ends in MAX, and
        // each level on the way is checked before the next purchase.
        for (int bought = 0; isReached && bought < 3; ++bought) {
          ExpectSoundScreen();
          Tap("Upgrade");
        }
        ExpectSoundScreen();
        EXPECT_EQ(TextAt("Plate/Ribbon/Title").value().ends_with("MAX"), isReached);
        Tap("Grant", 2);
      }
      // Ten raises after the locked pass bring all four skills within reach, Skill10 included;
      // after the second pass the count is 0 and nothing is tapped.
      Tap(protocol + "/Raise", isReached ? 0 : 10);
    }
  }
}

TEST_F(SkillsSceneTest, ASeedCellReportsItsCrop) {
  Launch("skills", {540, 1200});
  Tap("Tabs/Seeds");
  Tap("Cell[2]/Select");
  EXPECT_EQ(TextAt("Status"), "选中了玉米，有 0 颗种子");
  ExpectSoundScreen();
}

}  // namespace
}  // namespace sprout
