/*
 * Plays the draw-or-stand game against a dealer and checks totals, bonuses and awards. Deal puts
 * fixed hands on the shared Table, Hit stacks the deck so that the next card has a known rank, and
 * Stand compares the totals. Hits raise the multiplier at once, whereas the other bonuses wait for
 * Stand.
 */
#include "cultivation/engine/protocols/PrecisionProtocol.h"
#include "support/CardTableTest.h"

namespace sprout {
namespace {

using testing::ElementsAre;

class PrecisionProtocolTest : public CardTableTest {
 protected:
  void Deal(const std::vector<int>& player, const std::vector<int>& dealer) {
    Table.ResetProtocolRuntime();
    Table.ProtocolMultiplier = 1;
    Table.PrecisionPlayerCards = Cards(player, int(player.size()));
    Table.PrecisionDealerCards = Cards(dealer, 1);
  }
  ProtocolResult Hit(int rank) {
    StackDeck(rank);
    return Commit(Game.Hit(Table, Config));
  }
  ProtocolResult Stand() { return Commit(Game.Stand(Table, Config)); }

  PrecisionProtocol Game;
};

TEST_F(PrecisionProtocolTest, DealsInItsFixedOrderAndResumes) {
  EXPECT_EQ(Stand().ErrorMessage, "精密协议尚未初始化。");
  for (int game = 0; game < 8; ++game) {
    Table.ResetProtocolRuntime();
    PlantV3CardDeck deck = Table.CardDeck;
    // The order of these draws is the rule under test: dealer's count, dealer's cards, player's
    // cards, then the index of the shown card. Swapping two of them would change the hands that a
    // seed gives.
    const int count = deck.NextFloat() < 0.5f ? 2 : 3;
    const auto dealer = deck.DrawRandomCards(count, false);
    const auto player = deck.DrawRandomCards(2, true);
    const int shown = deck.NextInt(count);

    Game.Enter(Table, Config);
    const auto resumed = Game.Enter(Table, Config);
    EXPECT_EQ(RanksOf(resumed->DealerCards), RanksOf(dealer));
    EXPECT_EQ(RanksOf(resumed->PlayerCards), RanksOf(player));
    EXPECT_EQ(resumed->DealerVisibleTotal, dealer[shown].Points);
    // Equal states also show that the second Enter drew nothing.
    EXPECT_EQ(Table.CardDeck.SequenceState, deck.SequenceState);
  }
}

TEST_F(PrecisionProtocolTest, SafeHitsGrowAndABustKeepsThem) {
  Config.protocols.precision.hitBonusGrowth = 0.2f;
  Deal({1, 2}, {5, 5});
  EXPECT_FLOAT_EQ(Hit(3).ProtocolMultiplierDelta, 0.5f);
  EXPECT_EQ(Hit(5).Message, "安全抽牌，协议倍率 +0.6");
  EXPECT_EQ(Hit(13).PlayerTotal, 21);
  // The bonus grows by a fifth of 0.5 with each hit, so three hits give 0.5 + 0.6 + 0.7 = 1.8. The
  // 1.5 is for 21 and the 0.7 for five cards; a bust forfeits both.
  EXPECT_FLOAT_EQ(PrecisionProtocol::GetPotentialMultiplier(Config, Table.PrecisionPlayerCards),
                  1 + 1.8f + 1.5f + 0.7f);

  const ProtocolResult bust = Hit(1);
  EXPECT_TRUE(bust.Lost && bust.Finished && Table.PrecisionBusted);
  EXPECT_EQ(bust.Message, "超限，本次未入账，保留协议倍率 x2.8");
  EXPECT_THAT(RanksOf(bust.AwardCards), ElementsAre(1, 2, 3, 5, 13, 1));
  EXPECT_EQ(bust.DealerVisibleTotal, 10);
  // Once the game is over, a further hit adds no card.
  EXPECT_EQ(Hit(1).PlayerCards.size(), 6u);
  EXPECT_EQ(Stand().Message, bust.Message);
}

TEST_F(PrecisionProtocolTest, AStandComparesTheTotals) {
  struct Case {
    std::vector<int> Player, Dealer;
    bool HasSkill;
    bool Won;
    std::string Tags;
    float Multiplier;
  };
  // A tie loses, as 19 against 19 shows. An ace counts 1, so ace and king make 11 and lose to 12.
  // In the fourth row the hits are counted from the hand: five cards less the two dealt give 3 *
  // 0.5 = 1.5. The dealer's bust pays only with the skill.
  const Case cases[] = {
      {{10, 9}, {9, 13}, true, false, "", 1},
      {{1, 13}, {6, 6}, true, false, "", 1},
      {{10, 10}, {9, 13}, true, true, "", 1},
      {{2, 3, 4, 5, 7}, {10, 10}, true, true, "hits=1.5 blackjack-21=1.5 five-card=0.7", 4.7f},
      {{2, 2}, {10, 10, 2}, true, true, "dealer-bust=0.35", 1.35f},
      {{2, 2}, {10, 10, 2}, false, true, "", 1},
  };
  for (const Case& test : cases) {
    Table.SkillSnapshot.RunLv3CoreUnlocked = test.HasSkill;
    Deal(test.Player, test.Dealer);
    const ProtocolResult result = Stand();
    EXPECT_EQ(result.Won, test.Won);
    EXPECT_EQ(TagsOf(result), test.Tags);
    EXPECT_FLOAT_EQ(Table.ProtocolMultiplier, test.Multiplier);
    EXPECT_EQ(result.ProtocolMultiplierReason, test.Multiplier > 1 ? "停手获得" : "保留已获得倍率");
    EXPECT_EQ(result.AwardCards.size(), test.Player.size() + (test.Won ? test.Dealer.size() : 0));
  }
}

TEST_F(PrecisionProtocolTest, AChipsLimitServesBothSides) {
  // At this level every hit is doubled.
  Table.SkillSnapshot.PrecisionProtocolLevel = 10;
  GiveChip("chip_precision_laser");
  Deal({2, 2, 5, 5}, {10, 10, 3});
  EXPECT_FLOAT_EQ(Hit(10).ProtocolMultiplierDelta, 1);
  // The hand stands at 24. This function gets no chip, so it leaves out the five-card bonus that
  // Stand does grant.
  EXPECT_FLOAT_EQ(PrecisionProtocol::GetPotentialMultiplier(Config, Table.PrecisionPlayerCards), 2.5f);
  EXPECT_EQ(TagsOf(Stand()), "hits=1.5 five-card=0.7");

  // The dealer's 23 is no bust under the raised limit and beats 20.
  Deal({10, 10}, {10, 10, 3});
  EXPECT_TRUE(Stand().Lost);
}

}  // namespace
}  // namespace sprout
