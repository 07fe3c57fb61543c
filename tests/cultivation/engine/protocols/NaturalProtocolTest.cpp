/*
 * Plays the two-handed prediction game on fixed hands and checks outcomes, tags and awards. Deal
 * puts both hands and a multiplier of 1 on the shared Table; up to two peeks may follow, and
 * Predict settles the game. Peeks change the earned multiplier as well as the later win, so their
 * number and side matter to the settlement. Skills, rules and chips set by a test stay in force
 * when it deals again.
 */
#include "cultivation/engine/protocols/NaturalProtocol.h"
#include "support/CardTableTest.h"

namespace sprout {
namespace {

using testing::ElementsAre;
using enum NaturalPrediction;

class NaturalProtocolTest : public CardTableTest {
 protected:
  void Deal(const std::vector<int>& left, const std::vector<int>& right) {
    Table.ResetProtocolRuntime();
    Table.ProtocolMultiplier = 1;
    Table.NaturalLeftCards = Cards(left, 1);
    Table.NaturalRightCards = Cards(right, 1);
  }
  ProtocolResult PeekLeft() { return Commit(Game.InspectSide(Table, Config, ProtocolSide::Left)); }
  ProtocolResult PeekRight() { return Commit(Game.InspectSide(Table, Config, ProtocolSide::Right)); }
  ProtocolResult Predict(NaturalPrediction prediction) {
    return Commit(Game.ResolvePrediction(Table, Config, prediction));
  }

  NaturalProtocol Game;
  // A reference into the fixture's Config, so a rule changed through it reaches the game.
  NaturalProtocolConfig& Rules = Config.protocols.natural;
};

TEST_F(NaturalProtocolTest, DealsLeftThenRightAndResumes) {
  EXPECT_EQ(Predict(Left).ErrorMessage, "自然协议尚未初始化。");
  // Drawn from a copy, so Enter still finds the deck in the same state. The first three cards form
  // the left hand, which puts the right hand's first card at index 3.
  const auto expected = RanksOf(PlantV3CardDeck(Table.CardDeck).DrawRandomCards(6, false));
  const auto dealt = Game.Enter(Table, Config);
  EXPECT_EQ(Table.CurrentPhase, PlantV3Phase::Protocol);
  EXPECT_EQ(Table.ProtocolResult, dealt);
  EXPECT_THAT(RanksOf(dealt->RevealedCards), ElementsAre(expected[0], expected[3]));

  PeekRight();
  const auto resumed = Game.Enter(Table, Config);
  EXPECT_EQ(resumed->Message, "已看卡 1 次，还可看卡 1 次。");
  EXPECT_THAT(RanksOf(resumed->RevealedCards), ElementsAre(expected[0], expected[3], expected[4]));
  EXPECT_EQ(Game.ResolvePrediction(Table, Config, None)->ErrorMessage, "请选择最终结果。");
  EXPECT_EQ(Table.ProtocolResult, resumed);
}

TEST_F(NaturalProtocolTest, ASecondPeekAtAHandNeedsItsThirdCardToCount) {
  // 2 + 3 = 5 draws a third card, while 3 + 3 = 6 stands. So the left hand has two cards to peek
  // at and the right hand only one.
  Deal({2, 3, 9}, {3, 3, 9});
  EXPECT_EQ(PeekLeft().Message, "5点补卡，结算翻开第3张。，还可看卡 1 次。");
  const ProtocolResult second = PeekLeft();
  EXPECT_THAT(RanksOf(second.RevealedCards), ElementsAre(2, 3, 9, 3));
  EXPECT_FALSE(second.CanInspect);
  EXPECT_EQ(PeekRight().ErrorMessage, "看卡次数已用尽，请直接选择。");

  Deal({2, 3, 9}, {3, 3, 9});
  const ProtocolResult standing = PeekRight();
  EXPECT_TRUE(standing.CanPeekLeft);
  EXPECT_FALSE(standing.CanPeekRight);
  EXPECT_EQ(PeekRight().ErrorMessage, "当前卡组不能继续看卡。");
}

TEST_F(NaturalProtocolTest, TheHandsDecideOutcomeTagsAndAward) {
  struct Case {
    std::vector<int> LeftHand, RightHand;
    NaturalPrediction Prediction;
    float Multiplier;
    std::string Tags;
    std::vector<int> Award;
  };
  // Totals are taken modulo ten, and ranks 10 to 13 are worth 0. In the second row the left hand
  // trails 2 to 6, draws a 7 and ends on 9, which earns both the comeback and the nine.
  const Case cases[] = {
      {{4, 4, 5}, {13, 7, 2}, Left, 2.5f, "natural=0.3", {4, 4}},
      {{1, 1, 7}, {3, 3, 2}, Left, 2.8f, "comeback-left=0.3 left-nine=0.3", {1, 1, 7}},
      {{6, 7, 12}, {10, 1, 4}, Right, 2.5f, "comeback-right=0.3", {10, 1, 4}},
      {{1, 1, 7}, {2, 2, 5}, Equal, 4.6f, "equal-nine=0.3 double-draw=0.3", {1, 1, 7, 2, 2, 5}},
      {{4, 4, 5}, {13, 7, 2}, Right, 1, "", {13, 7}},
      {{4, 4, 5}, {13, 7, 2}, Equal, 1, "", {4, 4}},
  };
  for (const Case& test : cases) {
    Deal(test.LeftHand, test.RightHand);
    const ProtocolResult result = Predict(test.Prediction);
    EXPECT_EQ(result.Won, test.Multiplier > 1) << test.Tags;
    EXPECT_EQ(result.IsProtocolMultiplierRetained, result.Lost);
    EXPECT_FLOAT_EQ(Table.ProtocolMultiplier, test.Multiplier) << test.Tags;
    EXPECT_EQ(TagsOf(result), test.Tags);
    // Only cards that counted are awarded: 4 + 4 stands on 8, so the 5 stays out. A won Equal
    // awards both hands.
    EXPECT_EQ(RanksOf(result.AwardCards), test.Award);
    EXPECT_EQ(result.LeftCards[2].IsOpen(), result.LeftEvaluation.UsedThird);
  }
}

TEST_F(NaturalProtocolTest, PeeksEarnAtOnceButCostTheWin) {
  Table.SkillSnapshot.RunLv3CoreUnlocked = true;
  Table.SkillSnapshot.RunBlindRetainRatio = 0.25f;
  Rules.peekEarnMultiplier = 0.1f;
  Rules.peekWinPenalty = 0.2f;
  // A win pays 2.2 less 0.2 for each peek, plus the tag: 2.2 + 0.6, 2.0 + 0.3 and 1.8 + 0.15. The
  // 0.1 earned by a peek is not added on top.
  const std::pair<std::string, float> byPeeks[] = {
      {"blind=0.6", 2.8f}, {"blind=0.3", 2.3f}, {"blind-retain=0.15", 1.95f}};
  for (int peeks = 0; peeks <= 2; ++peeks) {
    Deal({3, 4, 1}, {3, 3, 1});
    if (peeks > 0) EXPECT_FLOAT_EQ(PeekLeft().SidePreviewMultiplier, 2.3f);
    if (peeks > 1) EXPECT_FLOAT_EQ(PeekRight().Multiplier, 1.2f);
    EXPECT_EQ(TagsOf(Predict(Left)), byPeeks[peeks].first);
    EXPECT_FLOAT_EQ(Table.ProtocolMultiplier, byPeeks[peeks].second);
    EXPECT_EQ(Table.NaturalBlindChosen, peeks == 0);
    EXPECT_EQ(Table.NaturalWinAfterTwoPeeks, peeks == 2);
  }
}

TEST_F(NaturalProtocolTest, ALossKeepsWhatWasEarned) {
  Table.SkillSnapshot.RunLv3CoreUnlocked = true;
  Rules.peekEarnMultiplier = 0.25f;
  Deal({3, 4, 1}, {3, 3, 1});
  EXPECT_EQ(TagsOf(Predict(Right)), "blind=0.6");
  // The blind tag is listed on a loss but not paid.
  EXPECT_EQ(Table.ProtocolMultiplier, 1);

  Deal({3, 4, 1}, {3, 3, 1});
  PeekRight();
  const ProtocolResult lost = Predict(Equal);
  EXPECT_EQ(lost.Message, "💫 未命中相等，保留协议倍率 x1.25");
  EXPECT_EQ(TagsOf(lost), "");
  // The left hand is ahead by 7 to 6, yet the award is the right hand, which was peeked at.
  EXPECT_THAT(RanksOf(lost.AwardCards), ElementsAre(3, 3));
}

TEST_F(NaturalProtocolTest, TheCapCutsTagsButNotTheChips) {
  Table.SkillSnapshot.RunLv3CoreUnlocked = true;
  Table.SkillSnapshot.NaturalProtocolLevel = 2;
  Rules.tagCap = 0.7f;
  GiveChip("chip_natural_normal");
  Deal({1, 1, 7}, {3, 3, 2});
  // 0.6 and 0.1 fill the cap of 0.7, so the comeback is cut and the nine dropped, while the chip's
  // 0.8 comes on top.
  EXPECT_EQ(TagsOf(Predict(Left)), "blind=0.6 comeback-left=0.1 chip_natural_normal=0.8");

  GiveChip("chip_common_high_energy_ray");
  Deal({1, 1, 7}, {3, 3, 2});
  // The doubling comes after the cap, so these tags reach 1.4.
  EXPECT_EQ(TagsOf(Predict(Left)), "blind=1.2 comeback-left=0.2");
}

TEST_F(NaturalProtocolTest, TheRainbowChipWinsWithinFivePoints) {
  Rules.peekWinPenalty = 1;
  GiveChip("chip_natural_rainbow");
  // 7 against 2 is a gap of five, just close enough for the chip. The second deal gives 8 against
  // 2, and the guess fails.
  Deal({1, 1, 5}, {1, 1, 10});
  PeekLeft();
  const ProtocolResult forced = Predict(Equal);
  EXPECT_EQ(forced.Outcome, Equal);
  EXPECT_EQ(TagsOf(forced), "double-draw=0.3");
  EXPECT_FLOAT_EQ(forced.Multiplier, 5.3f);

  Deal({1, 1, 6}, {1, 1, 10});
  EXPECT_TRUE(Predict(Right).Lost);
}

TEST_F(NaturalProtocolTest, AnOlderSaveGetsItsPeeksBack) {
  Deal({3, 4, 1}, {1, 1, 1});
  Table.NaturalRightCards = Cards({1, 1, 1}, 3);
  Table.NaturalInspectedSide = ProtocolSide::Right;
  // The history is empty but the right hand lies open. Its first card is open in any deal, so the
  // other two are counted as peeks.
  EXPECT_EQ(Game.ChooseBlind(Table, Config)->RemainingPeekCount, 0);
  EXPECT_THAT(Table.NaturalPeekHistory, ElementsAre(ProtocolSide::Right, ProtocolSide::Right));
}

}  // namespace
}  // namespace sprout
