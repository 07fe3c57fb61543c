/*
 * Tests the panel that shows a shop draw, and the values its cards carry. The fixture listens to
 * the gold and point events beside the game's own script, so a test can compare the account's
 * balance with what the top bar is told. Opening a draw pays the whole sum and holds it back from
 * the counters, turning a card sends an event for the effect alone, and closing releases the rest
 * and reports the gold through a callback. A card's value is a quality multiplier times an amount
 * that grows with progress, fixed when first read.
 */
#include "cultivation/engine/progression/PlantV3ProtocolUnlockState.h"
#include "engine/core/Numbers.h"
#include "home/economy/SystemScript.h"
#include "home/heat/HeatEngineConfig.h"
#include "home/shop/ShopAnimPanel.h"
#include "platform/ads/ADManager.h"
#include "support/Accounts.h"
#include "support/PanelTest.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

// One animated currency event as the top bar hears it.
struct FlyIn {
  bool IsGold = true;
  int Amount = 0;
  // The animation alone: the amount was paid earlier, so the balance must not move with it.
  bool EffectOnly = false;
  // Changes only what the counter holds back. A positive amount is withheld and a negative one
  // released, so -40 lets 40 more show.
  bool HoldOnly = false;
};

struct FlyInLog : Object {
  // The two flags are optional fourth and fifth arguments. The count is checked before each is
  // read, so a shorter event is noted as an ordinary payment with both flags false.
  void Note(const EventArg& arg, bool isGold) {
    Events.push_back(
        {isGold, arg.GetNumber<int>(0), arg.Count() > 3 && arg[3].Get<bool>(), arg.Count() > 4 && arg[4].Get<bool>()});
  }
  std::vector<FlyIn> Events;
};

class ShopAnimPanelTest : public PanelTest {
 protected:
  ShopAnimPanelTest() {
    LoadAccountAndStartClock();
    _script->Active();
    Bus().BindEvent(GameEventCode::AddGoldByAnim, {_log.get(), [this](const EventArg& arg) { _log->Note(arg, true); }});
    Bus().BindEvent(GameEventCode::AddRpByAnim, {_log.get(), [this](const EventArg& arg) { _log->Note(arg, false); }});
  }

  // Opens a draw of these cards, and notes what it reports when it closes.
  void OpenDraw(const ShopCards& cards) {
    // The cards are shared pointers, so the sums below are taken over the same objects the panel
    // shows, with the values already fixed in them.
    _cards = cards;
    Views().OpenView(UIPanel::ShopAnimPanel,
                     SW_ViewData(cards, cards.size() > 1,
                                 Callback<int>(_log.get(), [this](int gold) { _reports.push_back(gold); })));
    RunSeconds(MotionSeconds);
    _panel = Views().GetViewModule<ShopAnimPanel>(UIPanel::ShopAnimPanel);
  }

  // Three gold and two point cards, so both currencies are covered. The card at index 1, which the
  // first test turns, is gold.
  static ShopCards FiveCards() {
    return {std::make_shared<ShopData>(CardQuality::N, ShopRewardType::Gold),
            std::make_shared<ShopData>(CardQuality::SSR, ShopRewardType::Gold),
            std::make_shared<ShopData>(CardQuality::R, ShopRewardType::TechPoint),
            std::make_shared<ShopData>(CardQuality::SR, ShopRewardType::Gold),
            std::make_shared<ShopData>(CardQuality::N, ShopRewardType::TechPoint)};
  }
  // Runs over the point cards as well, since their gold value is 0 and adds nothing.
  int64_t GoldOfCards() const {
    int64_t sum = 0;
    for (const auto& card : _cards)
      sum += card->GoldValue();
    return sum;
  }
  int64_t PointsOfCards() const {
    int64_t sum = 0;
    for (const auto& card : _cards)
      sum += card->TechPointValue();
    return sum;
  }
  // Both flags have to match: (true, false) finds the flights, and (false, true) finds holds and
  // releases together.
  std::vector<FlyIn> Events(bool effectOnly, bool holdOnly) const {
    std::vector<FlyIn> found;
    for (const FlyIn& event : _log->Events) {
      if (event.EffectOnly == effectOnly && event.HoldOnly == holdOnly) found.push_back(event);
    }
    return found;
  }
  static void Close() {
    Views().CloseView(UIPanel::ShopAnimPanel);
    RunSeconds(MotionSeconds);
  }
  static int64_t Gold() { return Account::Instance()->AccountGameData->GoldCurrency(); }
  static int64_t Points() { return Account::Instance()->AccountGameData->PointCurrency(); }
  static void Tap(std::string_view name) {
    NodeOf(UIPanel::ShopAnimPanel, name).GetComponent<Button>()->Clicked.Emit();
  }
  static bool Shown(std::string_view name) { return NodeOf(UIPanel::ShopAnimPanel, name).IsActiveInHierarchy(); }

  Ref<ShopAnimPanel> _panel;
  ShopCards _cards;
  std::vector<int> _reports;

 private:
  std::shared_ptr<SystemScript> _script = std::make_shared<SystemScript>();
  std::shared_ptr<FlyInLog> _log = std::make_shared<FlyInLog>();
};

TEST_F(ShopAnimPanelTest, TheDrawIsPaidAndHeldAsItOpensAndEachTurnedCardOnlyFliesIn) {
  // The balances are read before the draw opens, because opening it already pays.
  const int64_t gold = Gold();
  const int64_t points = Points();
  OpenDraw(FiveCards());
  EXPECT_EQ(Gold(), gold + GoldOfCards());
  EXPECT_EQ(Points(), points + PointsOfCards());
  EXPECT_EQ(Events(false, true).size(), 5U);
  EXPECT_TRUE(Events(true, false).empty());

  NodeOf(UIPanel::ShopAnimPanel, "Card1").FindDescendant("Card")->GetComponent<Button>()->Clicked.Emit();
  RunSeconds(1);
  ASSERT_EQ(Events(true, false).size(), 1U);
  EXPECT_EQ(Events(true, false)[0].Amount, _cards[1]->GoldValue());
  EXPECT_EQ(Gold(), gold + GoldOfCards());
  EXPECT_EQ(_panel->RewardGold(), GoldOfCards());

  // Closing lets the counters show what the four others paid, and reports the gold once.
  Close();
  std::vector<int> released;
  // The five holds from the opening are in this list too, so the sign tells the releases apart.
  // Five cards less the one turned leave four.
  for (const FlyIn& event : Events(false, true)) {
    if (event.Amount < 0) released.push_back(-event.Amount);
  }
  EXPECT_EQ(released.size(), 4U);
  EXPECT_THAT(_reports, testing::ElementsAre(GoldOfCards()));
  EXPECT_EQ(Gold(), gold + GoldOfCards());
}

TEST_F(ShopAnimPanelTest, OpenAllTurnsEveryCardOnceAndTheAdDoublesTheWholeDraw) {
  const int64_t gold = Gold();
  OpenDraw(FiveCards());
  EXPECT_TRUE(Shown("OpenAll"));
  EXPECT_FALSE(Shown("Close"));
  Tap("OpenAll");
  // A second tap while the cards are turning must not restart them: five completions and five
  // flights are expected, not ten.
  Tap("OpenAll");
  RunSeconds(2);
  EXPECT_EQ(_panel->CompleteCount(), 5);
  EXPECT_EQ(Events(true, false).size(), 5U);
  EXPECT_TRUE(Shown("Close"));
  EXPECT_TRUE(Shown("Double"));
  EXPECT_FALSE(Shown("OpenAll"));

  // Puts the ads in test mode before the tap, so the reward arrives without a real ad being
  // watched.
  ADManager::SetTestModel();
  Tap("Double");
  RunSeconds(0.5);
  EXPECT_FALSE(Shown("Double"));
  // The ad pays the draw's sum once more. If the cards hold 300 gold, 300 came at the opening and
  // 300 come now, and closing reports 600 in a single call.
  EXPECT_EQ(Gold(), gold + 2 * GoldOfCards());
  EXPECT_EQ(_panel->RewardGold(), 2 * GoldOfCards());
  EXPECT_EQ(NodeOf(UIPanel::ShopAnimPanel, "Card0")
                .FindDescendant("Badge")
                ->FindDescendant("Text")
                ->GetComponent<Label>()
                ->Text(),
            "x2");
  Close();
  EXPECT_THAT(_reports, testing::ElementsAre(2 * GoldOfCards()));
}

TEST_F(ShopAnimPanelTest, ASingleCardShowsAloneAndOffersNoDoubling) {
  OpenDraw({std::make_shared<ShopData>(CardQuality::SSR, ShopRewardType::Gold)});
  EXPECT_TRUE(Shown("Once"));
  EXPECT_FALSE(Shown("Card0"));
  // The same button turns a single card, although the panel lays it out under "Once" and not in
  // the row of five.
  Tap("OpenAll");
  RunSeconds(1.5);
  EXPECT_TRUE(Shown("Close"));
  EXPECT_FALSE(Shown("Double"));
}

TEST_F(ShopAnimPanelTest, WithoutCardsOnlyTheCloseButtonShows) {
  // The view is opened with no data at all. The panel warns and still offers its close button, so
  // the player can leave.
  ExpectWarning("[ShopAnimPanel] Missing shop draw data");
  Views().OpenView(UIPanel::ShopAnimPanel);
  RunSeconds(MotionSeconds);
  EXPECT_TRUE(Shown("Close"));
  EXPECT_FALSE(Shown("OpenAll"));
  EXPECT_FALSE(Shown("Once"));
}

TEST_F(ShopAnimPanelTest, ACardKeepsTheValueItFirstResolvedWhenTheAmountsGrow) {
  const auto card = std::make_shared<ShopData>(CardQuality::R, ShopRewardType::TechPoint);
  const int base = HeatEngineConfig::DynamicUr();
  // This first read fixes the card's value. If the base were 20, an R card would be worth 1.5 * 20
  // = 30 and stay at 30 after the base grew to 40, while a card made later would be worth 60.
  const int value = card->RewardValue();
  EXPECT_EQ(value, RoundToInt(1.5 * base));
  EXPECT_EQ(card->GoldValue(), 0);
  // Every protocol at its top level moves the game to the last row of the award table.
  for (const auto& [type, colour] :
       {std::pair{ProtocolType::Natural, "GREEN"}, std::pair{ProtocolType::Precision, "BLUE"},
        std::pair{ProtocolType::Extreme, "RED"}}) {
    PlantV3ProtocolUnlockState::Unlock(type, false);
    Account::Instance()->AccountGameData->MvpStrategyLevels[colour] = HeatEngineConfig::MaxProtocolLevel;
  }
  // Were the base unchanged, the comparisons below would hold without proving anything, so the
  // test stops here.
  ASSERT_NE(HeatEngineConfig::DynamicUr(), base);
  EXPECT_EQ(card->RewardValue(), value);
  EXPECT_EQ(card->TechPointValue(), value);
  EXPECT_EQ(std::make_shared<ShopData>(CardQuality::R, ShopRewardType::TechPoint)->RewardValue(),
            RoundToInt(1.5 * HeatEngineConfig::DynamicUr()));
}

TEST(ShopDataTest, EachQualityHasItsMultiplierAndAValueIsFixedOnceResolved) {
  const struct {
    CardQuality Quality;
    float Multiplier;
  } cases[] = {{CardQuality::N, 1.0f},   {CardQuality::R, 1.5f},  {CardQuality::SR, 2.0f},
               {CardQuality::SSR, 3.0f}, {CardQuality::UR, 2.0f}, {CardQuality::SP, 2.0f}};
  // The multipliers do not rise with each row: UR and SP give 2, less than SSR's 3. All of them
  // are exact in binary, so the floats can be compared for equality.
  for (const auto& item : cases)
    EXPECT_EQ(ShopData::GetQualityMultiplier(item.Quality), item.Multiplier);
  // The file name is the quality, an underscore, and G for gold or P for points.
  EXPECT_EQ(ShopAnimRewardView::GetIconPath(CardQuality::SSR, ShopRewardType::Gold),
            "Assets/GameRes/AutoSource/UI/Shop/SSR_G.png");
  EXPECT_EQ(ShopAnimRewardView::GetIconPath(CardQuality::N, ShopRewardType::TechPoint),
            "Assets/GameRes/AutoSource/UI/Shop/N_P.png");
}

}  // namespace
}  // namespace sprout
