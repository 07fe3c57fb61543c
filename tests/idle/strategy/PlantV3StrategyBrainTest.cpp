/*
 * Tests which action the brain picks for a card table. At Maturity it chooses a protocol to enter,
 * from the table's trait, the protocols unlocked in the account and the stable seed; in the
 * Protocol phase it leaves the move to the strategy set for the protocol in play. AtMaturity and
 * InProtocol put the fixture's table into one of these two states, and the tests then vary single
 * conditions from there.
 */
#include "cultivation/engine/rules/PlantV3EnumUtility.h"
#include "engine/fields/TypeOf.h"
#include "game/startup/account/Account.h"
#include "idle/strategy/PlantV3ProtocolSelector.h"
#include "idle/strategy/PlantV3StrategyBrain.h"
#include "idle/strategy/PlantV3StrategyRandomUtility.h"
#include "support/CardTableTest.h"

namespace sprout {
namespace {

using Action = PlantV3StrategyAction;

class PlantV3StrategyBrainTest : public CardTableTest {
 protected:
  PlantV3StrategyBrainTest() {
    Config.protocols.precision.pointLimit = 21;
    Table.StableSeed = 77;
    AtMaturity();
  }

  // Writes to the account singleton, not to the fixture's table. The old entries are cleared
  // first, so a call replaces the set, and an empty list locks everything.
  static void SetUnlocked(std::initializer_list<ProtocolType> protocols) {
    auto& unlocked = Account::Instance()->AccountGameData->MvpStrategy;
    unlocked.clear();
    for (const ProtocolType protocol : protocols) {
      unlocked[std::string(PlantV3EnumUtility::ToLegacyColor(protocol))] = true;
    }
  }

  void AtMaturity() {
    Table.CurrentPhase = PlantV3Phase::Maturity;
    // Entering a protocol needs this result; a new one counts as a success until a test says
    // otherwise.
    Table.Phase2Result = std::make_shared<Phase2RouletteResult>();
    Table.SelectedProtocol = ProtocolType::None;
    Table.ProtocolResult = nullptr;
  }

  // The returned reference points into the result held by the table. The next InProtocol or
  // AtMaturity call replaces that result, so the reference must not be used after it.
  ProtocolResult& InProtocol(ProtocolType protocol) {
    Table.CurrentPhase = PlantV3Phase::Protocol;
    Table.SelectedProtocol = protocol;
    Table.ProtocolResult = std::make_shared<ProtocolResult>();
    Table.ProtocolResult->ProtocolType = protocol;
    return *Table.ProtocolResult;
  }

  Action Decide(const PlantV3StrategySet& strategies = {}) const {
    return PlantV3StrategyBrain::DecideNextAction(&Table, &Config, strategies);
  }
};

TEST_F(PlantV3StrategyBrainTest, EachProtocolHasItsEntryAction) {
  EXPECT_EQ(PlantV3StrategyBrain::ResolveEntryAction(ProtocolType::Natural), Action::EnterNatural);
  EXPECT_EQ(PlantV3StrategyBrain::ResolveEntryAction(ProtocolType::Precision), Action::EnterPrecision);
  EXPECT_EQ(PlantV3StrategyBrain::ResolveEntryAction(ProtocolType::Extreme), Action::EnterExtreme);
  EXPECT_EQ(PlantV3StrategyBrain::ResolveEntryAction(ProtocolType::None), Action::None);
  EXPECT_EQ(PlantV3StrategyBrain::ResolveEntryAction(ProtocolType(7)), Action::None);
}

// Precision is the trait but is not unlocked at first, so the seed picks instead: the combined
// seed modulo 2 gives 0 for Natural and 1 for Extreme.
TEST_F(PlantV3StrategyBrainTest, ALockedTraitPicksAmongTheUnlockedByTheRunsSeedAndKeepsThePick) {
  SetUnlocked({ProtocolType::Natural, ProtocolType::Extreme});
  Table.Trait = TraitType::Precision;
  bool sawNatural = false;
  bool sawExtreme = false;
  for (int seed = 1; seed <= 12; ++seed) {
    Table.StableSeed = seed;
    const int pick = PlantV3StrategyRandomUtility::CombineSeed(seed, "ProtocolSelect", 0) % 2;
    const Action expected = pick == 0 ? Action::EnterNatural : Action::EnterExtreme;
    EXPECT_EQ(Decide(), expected) << seed;
    // Asked again, the brain must not draw a new pick.
    EXPECT_EQ(Decide(), expected) << seed;
    sawNatural |= expected == Action::EnterNatural;
    sawExtreme |= expected == Action::EnterExtreme;
  }
  EXPECT_TRUE(sawNatural && sawExtreme);

  // Once the trait's own protocol is unlocked, the seed no longer matters.
  SetUnlocked({ProtocolType::Natural, ProtocolType::Precision, ProtocolType::Extreme});
  EXPECT_EQ(Decide(), Action::EnterPrecision);
  EXPECT_EQ(PlantV3ProtocolSelector::ResolveTraitOrUnlockedRandomProtocol(ProtocolType::Extreme, 5),
            ProtocolType::Extreme);
}

TEST_F(PlantV3StrategyBrainTest, WithoutATraitThePickWalksTheUnlockedInTheirOrder) {
  SetUnlocked({ProtocolType::Natural, ProtocolType::Precision, ProtocolType::Extreme});
  Table.Trait = TraitType::None;
  for (int seed = 1; seed <= 9; ++seed) {
    Table.StableSeed = seed;
    const int pick = PlantV3StrategyRandomUtility::CombineSeed(seed, "ProtocolSelect", 0) % 3;
    // Relies on the three entry actions having consecutive values in the order Natural, Precision,
    // Extreme.
    EXPECT_EQ(Decide(), Action(int(Action::EnterNatural) + pick)) << seed;
  }
  SetUnlocked({ProtocolType::Extreme});
  EXPECT_EQ(Decide(), Action::EnterExtreme);
  EXPECT_EQ(PlantV3ProtocolSelector::ResolveStableRandomUnlockedProtocol(3), ProtocolType::Extreme);
}

TEST_F(PlantV3StrategyBrainTest, ThereIsNothingToDecideOutsideTheChoiceAndAProtocolInPlay) {
  SetUnlocked({});
  EXPECT_EQ(Decide(), Action::None);
  EXPECT_EQ(PlantV3ProtocolSelector::ResolveProtocol(nullptr), ProtocolType::None);

  // From here on a protocol is available, so each None below has another cause than an empty
  // choice.
  SetUnlocked({ProtocolType::Natural});
  Table.Phase2Result = nullptr;
  EXPECT_EQ(Decide(), Action::None);
  Table.Phase2Result = std::make_shared<Phase2RouletteResult>();
  Table.Phase2Result->Success = false;
  EXPECT_EQ(Decide(), Action::None);

  for (const PlantV3Phase phase :
       {PlantV3Phase::Seedling, PlantV3Phase::Growth, PlantV3Phase::Settlement, PlantV3Phase::Submit}) {
    // Also replaces the failed result set above; otherwise that failure, and not the phase, could
    // explain the None.
    AtMaturity();
    Table.CurrentPhase = phase;
    EXPECT_EQ(Decide(), Action::None) << EnumName(phase);
  }

  InProtocol(ProtocolType::Precision).Finished = true;
  EXPECT_EQ(Decide(), Action::None);
  // Sets a fresh, unfinished result that the next line takes away again: the phase and the
  // selected protocol alone are not enough.
  InProtocol(ProtocolType::Precision);
  Table.ProtocolResult = nullptr;
  EXPECT_EQ(Decide(), Action::None);
  InProtocol(ProtocolType::None);
  EXPECT_EQ(Decide(), Action::None);

  EXPECT_EQ(PlantV3StrategyBrain::DecideNextAction(nullptr, &Config, {}), Action::None);
  EXPECT_EQ(PlantV3StrategyBrain::DecideNextAction(&Table, nullptr, {}), Action::None);
}

// A strategy set holds a choice for each protocol, and only the entry for the protocol in play
// counts. The first hand is 16: Conservative stands from 15 and Standard from 17, so the same
// cards give two answers.
TEST_F(PlantV3StrategyBrainTest, InAProtocolTheLevelsStrategyForItDecides) {
  ProtocolResult& precision = InProtocol(ProtocolType::Precision);
  precision.CanHit = precision.CanStand = true;
  Table.PrecisionPlayerCards = Cards({10, 6}, 2);
  Table.PrecisionDealerCards = Cards({10, 8}, 2);
  precision.PlayerTotal = 16;
  PlantV3StrategySet strategies;
  strategies.Precision = PrecisionStrategyType::Conservative;
  EXPECT_EQ(Decide(strategies), Action::PrecisionStand);
  strategies.Precision = PrecisionStrategyType::Standard;
  EXPECT_EQ(Decide(strategies), Action::PrecisionHit);

  ProtocolResult& extreme = InProtocol(ProtocolType::Extreme);
  extreme.CanCashOut = true;
  Table.ExtremeCards = Cards({9, 4}, 1);
  Table.ExtremeCurrentIndex = 0;
  // Round 2 is enough for Cashout2 to stop but not for Cashout5, which plays on and guesses lower,
  // as more ranks lie below a 9 than above it.
  Table.ExtremeCurrentRound = 2;
  strategies.Extreme = ExtremeStrategyType::Cashout2;
  EXPECT_EQ(Decide(strategies), Action::ExtremeCashOut);
  strategies.Extreme = ExtremeStrategyType::Cashout5;
  EXPECT_EQ(Decide(strategies), Action::GuessLower);
  // No current card: no context, so nothing to do.
  Table.ExtremeCurrentIndex = 2;
  EXPECT_EQ(Decide(strategies), Action::None);

  ProtocolResult& natural = InProtocol(ProtocolType::Natural);
  natural.LeftCards = Cards({4, 2, 5}, 1);
  natural.RightCards = Cards({7, 1, 3}, 1);
  natural.CanPeekLeft = natural.CanPeekRight = true;
  strategies.Natural = NaturalStrategyType::BlindEqual;
  EXPECT_EQ(Decide(strategies), Action::PredictEqual);
  strategies.Natural = NaturalStrategyType::SeenBest;
  EXPECT_EQ(Decide(strategies), Action::InspectLeft);
}

}  // namespace
}  // namespace sprout
