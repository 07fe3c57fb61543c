/*
 * Checks the deck's random sequence and the arithmetic on cards, plant stats, ranks and prices.
 * The deck is deterministic: the same SequenceState gives the same draws, so expected cards can be
 * worked out by hand. How many draws a call makes matters as much as their values, because one
 * more or less shifts what is drawn afterwards.
 */
#include <climits>

#include <fmt/core.h>

#include "cultivation/engine/rules/PlantV3Calculator.h"
#include "cultivation/engine/rules/PlantV3EnumUtility.h"
#include "support/CardTableTest.h"

namespace sprout {
namespace {

using testing::ElementsAre;
using DeckTest = CardTableTest;
using CalculatorTest = CardTableTest;

TEST_F(DeckTest, FollowsTheMinimalStandardSequence) {
  PlantV3CardDeck deck(1);
  // The state goes from 1 to 16807, and the fraction is the state less one, divided by 2^31.
  EXPECT_EQ(deck.NextFloat(), 16806 * 0x1p-31f);
  // Starts at 1 because the draw above was the first of the 10000.
  for (int step = 1; step < 10000; ++step) {
    deck.NextFloat();
  }
  // The check value that Park and Miller published.
  EXPECT_EQ(deck.SequenceState, 1043618065);
}

TEST_F(DeckTest, AnySeedOrStoredStateBecomesAUsableOne) {
  // A state of 0 would stay 0 under multiplication, and INT_MAX is the modulus, so it amounts to 0
  // as well; both become 1. INT_MIN has no positive counterpart in an int and also becomes 1.
  const std::pair<int, int> cases[] = {{0, 1},       {-5, 5},       {INT_MIN, 1},
                                       {INT_MAX, 1}, {-INT_MAX, 1}, {INT_MAX - 1, INT_MAX - 1}};
  for (const auto& [seed, state] : cases) {
    PlantV3CardDeck seeded(seed);
    EXPECT_EQ(seeded.SequenceState, state) << seed;
    PlantV3CardDeck loaded;
    // Set directly, past the constructor, as a loaded save would do, so NextFloat has to repair
    // the state itself.
    loaded.SequenceState = seed;
    EXPECT_EQ(loaded.NextFloat(), seeded.NextFloat()) << seed;
  }
}

TEST_F(DeckTest, AnIntegerStaysBelowItsBoundWhenTheFractionRoundsToOne) {
  // The next state is the largest there is.
  constexpr int Seed = 739806647;
  ASSERT_EQ(PlantV3CardDeck(Seed).NextFloat(), 1);
  // 1 * 13 would give 13, one past the last valid index, so the result is held at 12.
  EXPECT_EQ(PlantV3CardDeck(Seed).NextInt(13), 12);
}

TEST_F(DeckTest, OnlyAnEmptyRangeDrawsNothing) {
  PlantV3CardDeck deck(1);
  EXPECT_EQ(deck.NextInt(0), 0);
  EXPECT_EQ(deck.RangeInt(3, 3), 3);
  EXPECT_EQ(deck.SequenceState, 1);
  // One possible value still costs a draw, unlike an empty range.
  EXPECT_EQ(deck.NextInt(1), 0);
  EXPECT_EQ(deck.SequenceState, 16807);
}

TEST_F(DeckTest, ACardDrawsItsSuitAndThenItsRank) {
  // The fractions are 0.000, 0.132, 0.756, 0.459 and 0.533.
  PlantV3CardDeck deck(1);
  // The second fraction gives the first rank: 0.132 * 13 = 1.7, cut to 1, plus 1 is 2. The fourth
  // gives 0.459 * 13 = 5.97 and so rank 6. A card with a given suit skips the suit draw, so the
  // leaf takes its rank from the fifth.
  const auto cards = deck.DrawRandomCards(2, false);
  EXPECT_EQ(cards[0].CardName, "Fruit-2");
  EXPECT_EQ(cards[1].CardName, "Wild-6");
  EXPECT_FALSE(cards[1].IsOpen());
  const PlantV3Card leaf = deck.CreateRandomCard(true, CardSuit::Leaf);
  EXPECT_EQ(leaf.CardName, "Leaf-7");
  EXPECT_EQ(leaf.CardId, 3);
}

TEST_F(DeckTest, ReservedCardsAreDrawnFromTheFront) {
  PlantV3CardDeck deck(1);
  deck.EnsureReservedCards(3, false);
  EXPECT_TRUE(deck.DrawReservedCards(-1).empty());
  const auto first = deck.DrawReservedCards(2, true);
  EXPECT_TRUE(first[1].IsOpen());
  EXPECT_EQ(deck.RemainingReservedCount(), 1);
  // One card is left in reserve, so the second is newly made and gets id 4.
  const auto rest = deck.DrawReservedCards(2);
  EXPECT_THAT((std::vector{first[0].CardId, first[1].CardId, rest[0].CardId, rest[1].CardId}), ElementsAre(1, 2, 3, 4));
  EXPECT_FALSE(rest[0].IsOpen());
}

TEST_F(CalculatorTest, ACardHasAValueForEachGame) {
  std::vector<std::string> values;
  for (const PlantV3Card& card : Cards({1, 9, 10, 11, 12, 13})) {
    values.push_back(
        fmt::format("{} {} {} {}", card.RankLabel(), card.Points, card.BaccaratValue, card.BlackjackValue));
  }
  EXPECT_THAT(values, ElementsAre("A 1 1 11", "9 9 9 9", "10 10 0 10", "J 10 0 10", "Q 10 0 10", "K 10 0 10"));
}

TEST_F(CalculatorTest, CardsRoundToEvenAndStayWithinTheCap) {
  struct Case {
    CardSuit Suit;
    int Rank;
    float Multiplier;
    PlantV3Data Expected;
  };
  // Halves go to the even neighbour: 2.5 adds 2, but 3.5 adds 4. A wild card gives each stat a
  // third of its points, so a king adds 10 / 3, rounded to 3, and 248 + 3 stops at 250. A negative
  // result stops at 0.
  const Case cases[] = {{CardSuit::Root, 5, 0.5f, {12, 248, 0}},
                        {CardSuit::Fruit, 7, 0.5f, {10, 248, 4}},
                        {CardSuit::Wild, 7, 1, {12, 250, 2}},
                        {CardSuit::Wild, 13, 1, {13, 250, 3}},
                        {CardSuit::Root, 9, -2, {0, 248, 0}}};
  for (const Case& test : cases) {
    PlantV3Card card = Cards({test.Rank})[0];
    card.Suit = test.Suit;
    EXPECT_EQ(PlantV3Calculator::ApplyCard(Config, {10, 248, 0}, card, test.Multiplier), test.Expected) << test.Rank;
  }
  EXPECT_EQ(PlantV3Calculator::MultiplyData({1, 3, 200}, 2.5f, 250), (PlantV3Data{2, 8, 250}));
}

TEST_F(CalculatorTest, AScoreGivesARankAndAPrice) {
  using enum PlantV3Rank;
  // One point of score, from 479 to 480, changes the rank and lifts the price from 862 to 1200.
  // The last price must be limited before it becomes an int, as converting a float beyond the
  // range is undefined.
  const std::tuple<float, PlantV3Rank, int> cases[] = {{99.9f, D, 79}, {100, C, 100},  {221, B, 287},
                                                       {479, A, 862},  {480, S, 1200}, {1e12f, S, INT_MAX}};
  for (const auto& [score, rank, price] : cases) {
    EXPECT_EQ(PlantV3Calculator::GetRankByTotalScore(Config, score), rank) << score;
    EXPECT_EQ(PlantV3Calculator::GetSellPriceByTotalScore(Config, score), price) << score;
  }
}

TEST_F(CalculatorTest, EntryCostAndResonanceFollowTheProtocol) {
  Config.protocols.extreme.entryCostFactor = 1.5f;
  EXPECT_EQ(PlantV3Calculator::GetProtocolEntryCost(Config, ProtocolType::Natural, 1.125f), 22);
  EXPECT_EQ(PlantV3Calculator::GetProtocolEntryCost(Config, ProtocolType::Extreme, 2), 120);
  EXPECT_EQ(PlantV3Calculator::GetProtocolEntryCost(Config, ProtocolType::None, 2), 0);

  const TraitType trait = PlantV3EnumUtility::ParseTrait(" PRECISION ");
  EXPECT_EQ(PlantV3Calculator::GetTraitResonanceMultiplier(Config, trait, ProtocolType::Precision), 1.5f);
  EXPECT_EQ(PlantV3Calculator::GetTraitResonanceMultiplier(Config, trait, ProtocolType::Natural), 1);
  // Trait and protocol are both None here, which must not count as a match.
  EXPECT_EQ(PlantV3Calculator::GetTraitResonanceMultiplier(Config, TraitType::None, ProtocolType::None), 1);
}

}  // namespace
}  // namespace sprout
