/*
 * Checks the first two phases of a run, the seedling and the roulette, by repeating their draws on
 * a copy of the deck. The copy must make the same draws in the same order as the controller, and
 * equal end states show that nothing more was drawn. A second Execute has to return the stored
 * result, although Spin makes a new controller each time.
 */
#include "cultivation/engine/rules/Phase1SeedController.h"
#include "cultivation/engine/rules/Phase2RouletteController.h"
#include "cultivation/engine/rules/PlantV3Calculator.h"
#include "support/CardTableTest.h"

namespace sprout {
namespace {

class SeedlingAndRouletteTest : public CardTableTest {
 protected:
  std::shared_ptr<Phase2RouletteResult> Spin() { return Phase2RouletteController().Execute(Table, Config, nullptr); }
};

TEST_F(SeedlingAndRouletteTest, TheSeedlingDrawsItsCountAndThenItsCardsOnce) {
  Config.p1.cardCountMin = Config.p1.cardCountMax = 4;
  PlantV3CardDeck expected = Table.CardDeck;
  // The count costs a draw even though the minimum and maximum are equal.
  expected.NextFloat();
  const auto cards = expected.DrawRandomCards(4, true);

  const auto result = Phase1SeedController().Execute(Table, Config);
  EXPECT_EQ(RanksOf(result->DrawnCards), RanksOf(cards));
  ASSERT_EQ(result->ResolvedSnapshots.size(), 4u);
  // A snapshot is taken after each card, so the first holds the first card alone.
  EXPECT_EQ(result->ResolvedSnapshots[0], PlantV3Calculator::ApplyCard(Config, {}, cards[0], 1));
  EXPECT_EQ(Table.CurrentPlantData, PlantV3Calculator::ApplyCards(Config, {}, cards, 1));
  EXPECT_EQ(Phase1SeedController().Execute(Table, Config), result);
  EXPECT_EQ(Table.CardDeck.SequenceState, expected.SequenceState);
}

TEST_F(SeedlingAndRouletteTest, TheRouletteDrawsMultiplierOptionChipAndCardsOnce) {
  // The weight of 0 rules out the first option, and the suit is recognised despite its spaces and
  // capital.
  Config.p2.extraOptions = {{"never", "无", "root", 9, 0}, {"leaves", "叶牌+2", " Leaf ", 2, 5}};
  PlantV3CardDeck expected = Table.CardDeck;
  const float multiplier = Config.p2.multipliers[expected.NextInt(7)];
  // One draw picks the option and the next the chip, both before the cards.
  expected.NextFloat();
  expected.NextFloat();
  const auto cards = expected.DrawSuitCards(2, CardSuit::Leaf, true);

  const auto result = Spin();
  EXPECT_EQ(Table.GrowthMultiplier, multiplier);
  EXPECT_EQ(result->ExtraLabel, "叶牌+2");
  EXPECT_EQ(RanksOf(result->ExtraCards), RanksOf(cards));
  EXPECT_EQ(Table.CurrentPlantData, (PlantV3Data{0, cards[0].Points + cards[1].Points, 0}));
  EXPECT_THAT(result->ProtocolChipId, testing::StartsWith("chip_common_"));
  EXPECT_EQ(Spin(), result);
  EXPECT_EQ(Table.CardDeck.SequenceState, expected.SequenceState);
}

TEST_F(SeedlingAndRouletteTest, AForcedChipAndOptionsWithoutWeightDrawNothing) {
  const std::pair<std::vector<GrowthExtraOption>, std::string> cases[] = {
      {{}, "无"}, {{{"a", "甲", "root", 1, 0}, {"b", "乙", "moss", 3, 0}}, "乙"}};
  for (const auto& [options, label] : cases) {
    // Without a new table, the second case would get the first one's stored result.
    Table = {};
    Table.CardDeck.Reset(1);
    Table.ForcedProtocolChipId = "chip_precision_laser";
    Config.p2.extraOptions = options;

    const auto result = Spin();
    // From state 1, one draw leads to 16807: only the multiplier was drawn. With no weight to go
    // by, the last option is taken, or the label for none if the list is empty.
    EXPECT_EQ(Table.CardDeck.SequenceState, 16807);
    EXPECT_EQ(result->ExtraLabel, label);
    EXPECT_EQ(result->ProtocolChipIconPath, "Assets/GameRes/AutoSource/UI/Chips/Precision_Laser_Gravity.png");
    EXPECT_EQ(Table.Trait, TraitType::Precision);
    EXPECT_EQ(Table.CurrentPlantData, (PlantV3Data{.Trait = TraitType::Precision}));
  }
}

}  // namespace
}  // namespace sprout
