#include "support/PlayTest.h"

namespace sprout {
namespace {

using CardsSceneTest = PlayTest;

// The card kit through the real game: the card template, its art, the deal, the turn, the particles and the fall.
TEST_F(CardsSceneTest, DealsTurnsOverAndDropsHandsWithNothingMissing) {
  Launch("cards");
  Do("run 0.5");
  // Tapped while a hand is on its way, the buttons wait for it.
  Do("tap Dismiss");
  Do("run 6");
  EXPECT_EQ(TextAt("Cards/Status"), "牌都翻开了，可以退场");
  ExpectSoundScreen();
  Do("tap Dismiss");
  Do("run 0.3");
  EXPECT_EQ(TextAt("Cards/Status"), "卡退场中...");
  Do("run 1.2");
  EXPECT_EQ(TextAt("Cards/Status"), "牌都退场了，可以再发一手");
  Do("tap Deal");
  Do("run 6");
  EXPECT_EQ(TextAt("Cards/Status"), "牌都翻开了，可以退场");
  ExpectSoundScreen();
}

}  // namespace
}  // namespace sprout
