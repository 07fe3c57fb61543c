/*
 * Plays the higher-or-lower game on fixed rows of cards and checks its messages, tags and
 * multipliers. Lay puts a row and a multiplier of 1 on the shared Table, after which Higher, Lower
 * and CashOut play on from there. The progress is kept in Table, so a new row starts a new game on
 * the same Game object. Each expectation depends on the guesses made before it.
 */
#include "cultivation/engine/protocols/ExtremeProtocol.h"
#include "support/CardTableTest.h"

namespace sprout {
namespace {

using testing::ElementsAre;

class ExtremeProtocolTest : public CardTableTest {
 protected:
  ExtremeProtocolTest() {
    // With these values a passed first round gives 1 * 2 + 0.5 = 2.5, the second 2.5 * 2 + 1 = 6,
    // and a cleared third 6 * 2 + 3 = 15.
    Config.protocols.extreme.stepMultiplier = 2;
    Config.protocols.extreme.stageBonuses = {0.5f, 1};
    Config.protocols.extreme.perfectClearBonus = 3;
  }
  void Lay(const std::vector<int>& row) {
    Table.ResetProtocolRuntime();
    Table.ProtocolMultiplier = 1;
    Table.ExtremeCards = Cards(row, 1);
  }
  ProtocolResult Higher() { return Commit(Game.Guess(Table, Config, true)); }
  ProtocolResult Lower() { return Commit(Game.Guess(Table, Config, false)); }
  ProtocolResult CashOut() { return Commit(Game.CashOut(Table, Config)); }

  ExtremeProtocol Game;
};

TEST_F(ExtremeProtocolTest, LaysOneCardMoreThanItHasRounds) {
  EXPECT_EQ(Higher().ErrorMessage, "极限协议尚未初始化。");
  Config.protocols.extreme.maxRounds = 4;
  const auto result = Game.Enter(Table, Config);
  EXPECT_EQ(result->Message, "猜下一张牌比当前牌更大还是更小？本局共 5 张牌。");
  EXPECT_EQ(result->RevealedCards.size(), 1u);
  Game.Enter(Table, Config);
  // Five ids after two Enter calls: the second call resumes the row and draws nothing.
  EXPECT_EQ(Table.CardDeck.GeneratedCardId, 5);
}

TEST_F(ExtremeProtocolTest, EqualCardsPassARoundButAreNoCorrectGuess) {
  Table.SkillSnapshot.RunEmberMultiplierPct = 0.02f;
  Lay({1, 12, 12, 11});
  EXPECT_EQ(Higher().Message, "猜对了，当前倍率 x2.5，含阶段奖励 +0.5，再命中一次可提前结算。");
  // The equal pair still earns its step and stage bonus, but the ember bonus skips it: two correct
  // guesses at 0.02 give 0.04.
  EXPECT_TRUE(Higher().IsEqual);
  EXPECT_EQ(Game.Enter(Table, Config)->Message, "当前倍率 x6，可继续猜卡或提前结算。");

  const ProtocolResult cleared = Lower();
  EXPECT_TRUE(cleared.Won && cleared.Finished);
  EXPECT_EQ(Table.ProtocolMultiplier, 15);
  EXPECT_EQ(TagsOf(cleared), "stage-1=0.5 stage-2=1 perfect-clear=3 ember-bonus=0.04");
  // A guess after the end repeats the outcome and must not pay twice.
  EXPECT_EQ(Higher().Message, "全部命中，协议倍率 x15");
  EXPECT_EQ(Table.ProtocolMultiplier, 15);
}

TEST_F(ExtremeProtocolTest, AWrongGuessKeepsTheRoundsBeforeIt) {
  Lay({5, 9, 13, 2});
  Higher();
  const ProtocolResult failed = Lower();
  EXPECT_TRUE(failed.Lost && failed.Finished && failed.IsProtocolMultiplierRetained);
  EXPECT_EQ(failed.Multiplier, 2.5f);
  EXPECT_EQ(TagsOf(failed), "stage-1=0.5");
  // The card that broke the run is awarded too; the card never reached is not.
  EXPECT_THAT(RanksOf(failed.AwardCards), ElementsAre(5, 9, 13));
}

TEST_F(ExtremeProtocolTest, CashingOutNeedsTheSkillAndTwoRounds) {
  Lay({1, 2, 3, 4});
  Higher();
  EXPECT_EQ(CashOut().ErrorMessage, "当前尚未解锁主动收手。");
  Table.SkillSnapshot.RunLv3CoreUnlocked = true;
  Table.SkillSnapshot.RunCashoutBonusPerRound = 0.3f;
  Table.SkillSnapshot.RunCashoutBonusCap = 0.4f;
  EXPECT_EQ(CashOut().ErrorMessage, "当前尚未达到收手条件。");
  EXPECT_TRUE(Higher().CanCashOut);

  const ProtocolResult result = CashOut();
  // Two rounds at 0.3 would add 0.6, which the cap cuts to 0.4.
  EXPECT_EQ(result.Message, "提前结算，含收手补贴 +0.4，协议倍率 x6.4");
  EXPECT_EQ(TagsOf(result), "stage-1=0.5 stage-2=1 cash-out-bonus=0.4");
  EXPECT_FLOAT_EQ(Table.ProtocolMultiplier, 6.4f);
}

TEST_F(ExtremeProtocolTest, AFuseCancelsAFailureOrPaysAtTheEnd) {
  GiveChip("chip_extreme_laser");
  Lay({1, 2, 3, 4});
  const ProtocolResult cancelled = Lower();
  EXPECT_EQ(cancelled.ProtocolMultiplierReason, "错误抵消");
  EXPECT_EQ(cancelled.CurrentRound, 1);
  EXPECT_FALSE(cancelled.Finished);
  EXPECT_TRUE(Lower().Lost);

  GiveChip("chip_extreme_rainbow");
  Lay({1, 2, 3, 4});
  Lower();
  Higher();
  // The chip's 10 is paid in the result only, on top of the 9 that Table keeps.
  EXPECT_EQ(Higher().Multiplier, 9 + 10);
  EXPECT_EQ(Table.ExtremeCurrentMultiplier, 9);
}

TEST_F(ExtremeProtocolTest, AfterAFuseInTheLastRoundOneMoreGuessEndsTheGameUnpaid) {
  GiveChip("chip_extreme_rainbow");
  Lay({1, 2, 3, 4});
  Higher();
  Higher();
  EXPECT_FALSE(Lower().Finished);
  // The cancelled guess used up the last card, so this one ends the game at 6, with neither the
  // clear bonus nor the chip's 10.
  const ProtocolResult end = Higher();
  EXPECT_TRUE(end.Finished && end.Won);
  EXPECT_EQ(end.Multiplier, 6);
}

}  // namespace
}  // namespace sprout
