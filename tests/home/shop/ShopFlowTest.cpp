/*
 * Plays the shop through the running game: launch, reach the level it needs, tap nodes by path,
 * quit and launch again. Rewards are measured as differences in the balance, because the tests do
 * not know what a draw will hold. What must outlast a quit, namely the pay, the claim's timer and
 * an owned decoration, is read again after the relaunch, from the account or from the screen. Most
 * steps are followed by a short run of the clock, so that motions end before the next tap or
 * check.
 */
#include "game/startup/account/Account.h"
#include "home/hub/HomePanel.h"
#include "home/shop/AppearanceConfig.h"
#include "home/shop/ClaimMoney.h"
#include "home/shop/Decoration.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "support/BootTest.h"
#include "ui/view/UIManager.h"

namespace sprout {
namespace {

// The shop as a player reaches it: from the home's top bar, in the game proper, across quits.
class ShopFlowTest : public BootTest {
 protected:
  void RunToShop(glm::ivec2 size = {1080, 1920}) {
    LaunchPastTheOpening(size);
    RunUntil([] { return UIManager::Instance()->IsOpenedView(UIPanel::UserInfoPanel); });
    // The level comes before the shop is opened, since the test account starts without the
    // experience for it.
    ReachShopLevel();
    OpenTheShopFromTheHome();
  }

  static void ReachShopLevel() {
    AccountGameData& game = *Account::Instance()->AccountGameData;
    // Raises the experience by one until the level reaches 2, so the test needs no threshold of
    // its own and stops at the smallest total that is enough. An account already at level 2 is
    // left as it is.
    for (int64_t exp = 1; ResearchInstituteMgr::Instance()->TrueLevel() < 2; ++exp) {
      game.ResearchInstituteData->TotalExp = exp;
    }
    // Saved at once, so that a relaunch finds the level again.
    Account::Instance()->Save(SaveData::Game);
  }

  // Ends at the home and not in the shop, so a test that goes on shopping has to open it again.
  // Pointers into the account or the configuration must not be carried across this call.
  void Relaunch() {
    Do("quit");
    Launch({}, {1080, 1920});
    RunToHome();
    Do("run 1");
    // At level 2 a launch offers the day's sign-in first.
    if (CanTap("SignPanel/Window/Close")) Do("tap SignPanel/Window/Close");
    Do("run 0.5");
  }

  // Looked up at each call, so it gives the current account after a relaunch too.
  static AccountGameData& Game() { return *Account::Instance()->AccountGameData; }
  static Color CeilingColor() {
    const Ref<Node> home = UIManager::Instance()->GetView(UIPanel::HomePanel)->GetNode();
    return home->FindDescendant("Ceiling")->GetComponent<Image>()->GetColor();
  }
};

TEST_F(ShopFlowTest, TheWindowFitsItsPagesAtEverySize) {
  std::vector<float> heights;
  // The same width at two heights, each with a launch of its own. The window's height must agree
  // between them to within 1.
  for (const glm::ivec2 size : {glm::ivec2{540, 960}, glm::ivec2{540, 1200}}) {
    SCOPED_TRACE(size.y);
    RunToShop(size);
    const Ref<Node> shop = UIManager::Instance()->GetView(UIPanel::ShopPanel)->GetNode();
    const Ref<Node> window = shop->FindDescendant("Window");
    const Ref<Node> lastCard = shop->FindDescendant("Five");
    ASSERT_TRUE(window && lastCard);
    // Corner 0 gives the lower edge and corner 2 the upper, so their difference in y is the
    // height. The last card must end above the window's lower edge, but by less than 160.
    const float bottom = window->WorldCorners()[0].y;
    EXPECT_GT(lastCard->WorldCorners()[0].y, bottom) << "the gold page's last card hangs out of the window";
    EXPECT_LT(lastCard->WorldCorners()[0].y - bottom, 160) << "the window has an empty foot";
    heights.push_back(window->WorldCorners()[2].y - bottom);
  }
  EXPECT_NEAR(heights[0], heights[1], 1) << "a taller screen stretches the window";
}

TEST_F(ShopFlowTest, FiveCardsLeftUnturnedArePaidOnceAndTheirTimerRunsOnAfterAQuit) {
  RunToShop();
  const int64_t gold = Game().GoldCurrency();
  const int64_t points = Game().PointCurrency();
  EXPECT_EQ(TextAt("Five/Claim/Face/Text"), "免费领5次");
  Do("tap Five/Claim");
  RunUntil([] { return UIManager::Instance()->IsOpenedView(UIPanel::ShopAnimPanel); });
  Do("run 1");
  // The cards may all be of one currency, so each difference can be 0 and only their sum has to be
  // positive.
  const int64_t paidGold = Game().GoldCurrency() - gold;
  const int64_t paidPoints = Game().PointCurrency() - points;
  EXPECT_GT(paidGold + paidPoints, 0);
  // Not one card turned: the counters do not show the pay yet.
  EXPECT_TRUE(CanTap("Five/Card0/Card"));
  EXPECT_EQ(TextAt("Gold/Amount"), std::to_string(gold));

  Relaunch();
  EXPECT_EQ(Game().GoldCurrency(), gold + paidGold);
  EXPECT_EQ(Game().PointCurrency(), points + paidPoints);
  const auto timer = Account::Instance()->AccountSystemData->GoldAdTimeHandler;
  ASSERT_TRUE(timer);
  // Allows 120 seconds for everything between the claim and this line. The timer counts down
  // through the quit and must not be lost by it.
  EXPECT_GT(timer->RemainingTime(), ClaimMoney::ClaimCooldownSeconds - 120);
  // The unturned cards are not shown again: the draw was paid as it opened, so nothing is still
  // owed.
  EXPECT_FALSE(UIManager::Instance()->IsOpenedView(UIPanel::ShopAnimPanel));
  Do("tap Left/Shop");
  RunUntil([] { return UIManager::Instance()->IsOpenedView(UIPanel::ShopPanel); });
  Do("run 0.5");
  // The free draw is used up, and the button now offers the five cards for an ad.
  EXPECT_EQ(TextAt("Five/Claim/Face/Text"), "看广告领5次");
  EXPECT_EQ(Game().GoldCurrency(), gold + paidGold);
}

TEST_F(ShopFlowTest, TurnedCardsFlyInWhatWasPaidAndClosingReportsTheGoldOnce) {
  RunToShop();
  const int64_t gold = Game().GoldCurrency();
  Do("tap Daily/Claim");
  RunUntil([] { return UIManager::Instance()->IsOpenedView(UIPanel::ShopAnimPanel); });
  Do("run 1");
  // Taken before the card is turned, so it holds the payment made on opening. The check after the
  // turn shows that nothing was added.
  const int64_t paid = Game().GoldCurrency() - gold;
  Do("tap Buttons/OpenAll");
  Do("run 3");
  // The fly-in only lets the counter catch up.
  EXPECT_EQ(Game().GoldCurrency(), gold + paid);
  EXPECT_EQ(TextAt("Gold/Amount"), std::to_string(gold + paid));
  // A single card offers no doubling.
  EXPECT_FALSE(CanTap("Buttons/Double"));
  Do("tap Buttons/Close");
  Do("run 0.5");
  EXPECT_EQ(TextAt("Daily/Claim/Face/Text"), "冷却中");
  EXPECT_FALSE(CanTap("Daily/Claim"));
  // A card of points leaves the paid gold at 0, and then the claimed text is not checked.
  if (paid > 0) EXPECT_EQ(TextAt("Money/Claimed/Text"), "已领取" + std::to_string(paid));
  EXPECT_EQ(Game().GoldCurrency(), gold + paid);
}

TEST_F(ShopFlowTest, TheCeilingBoughtWithExactGoldStaysOwnedAndTintsTheHomeAfterAQuit) {
  RunToShop();
  const AppearanceItem* offer = AppearanceConfig::Instance()->GetAppearanceById("Ceiling_Red");
  ASSERT_TRUE(offer);
  // The offer goes with the process.
  const Color tint = offer->themeColor;
  // Moves the balance by the difference to the price. With a price of 500 and 120 gold it adds
  // 380, and with 700 gold it takes 200 away.
  Game().OverlyCurrency(offer->price - Game().GoldCurrency(), false);
  ASSERT_EQ(Game().GoldCurrency(), offer->price);
  Do("tap Tabs/Decoration");
  Do("run 0.3");
  Do("tap Offer/Buy");
  Do("run 0.3");
  // Gold equal to the price is enough, and the purchase leaves exactly 0.
  EXPECT_EQ(Game().GoldCurrency(), 0);
  Do("tap Offer/Use");
  Do("run 0.3");
  EXPECT_TRUE(CanTap("Offer/Used"));

  Relaunch();
  EXPECT_EQ(Game().GoldCurrency(), 0);
  EXPECT_EQ(CeilingColor(), tint);
  Do("tap Left/Shop");
  RunUntil([] { return UIManager::Instance()->IsOpenedView(UIPanel::ShopPanel); });
  Do("run 0.5");
  Do("tap Tabs/Decoration");
  Do("run 0.3");
  // The buy button stays away after the relaunch, so the purchase itself was stored and not only
  // the tint.
  EXPECT_FALSE(CanTap("Offer/Buy"));
  // Switched off, the ceiling is plain again, and nothing is charged.
  Do("tap Offer/Used");
  Do("run 0.3");
  EXPECT_TRUE(CanTap("Offer/Use"));
  EXPECT_EQ(CeilingColor(), (Color{1, 1, 1, 1}));
  EXPECT_EQ(Game().GoldCurrency(), 0);
}

TEST_F(ShopFlowTest, ADecorationDearerThanTheGoldIsNotSold) {
  RunToShop();
  const AppearanceItem* offer = AppearanceConfig::Instance()->GetAppearanceById("Ceiling_Red");
  ASSERT_TRUE(offer);
  // Leaves the player one gold short, 499 for a price of 500. With the test above this fixes the
  // limit from both sides.
  Game().OverlyCurrency(offer->price - 1 - Game().GoldCurrency(), false);
  Do("tap Tabs/Decoration");
  Do("run 0.3");
  Do("tap Offer/Buy");
  Do("run 0.3");
  EXPECT_EQ(Game().GoldCurrency(), offer->price - 1);
  EXPECT_TRUE(CanTap("Offer/Buy"));
  EXPECT_FALSE(DecorationContent::IsOwned("Ceiling_Red"));
}

}  // namespace
}  // namespace sprout
