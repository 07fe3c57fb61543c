/*
 * Checks how the extreme mode's decider picks between guessing higher, guessing lower and cashing
 * out. The fixture holds a configuration with every bonus switched off, and each test changes just
 * the rule it is about before asking for a decision. Fixed cash-out types work from a target round
 * and the middle of the ranks, while the smart type compares what each side is expected to yield.
 */
#include <gtest/gtest.h>

#include "engine/fields/TypeOf.h"
#include "idle/strategy/ExtremeStrategyDecider.h"

namespace sprout {
namespace {

using Action = PlantV3StrategyAction;
using Type = ExtremeStrategyType;

class ExtremeStrategyDeciderTest : public testing::Test {
 protected:
  // The defaults come first, because the values below overwrite some of them. gtest builds a new
  // fixture for each test, so changes to the rules do not leak into the next one.
  ExtremeStrategyDeciderTest() {
    Config.EnsureDefaults();
    ExtremeProtocolConfig& rules = Config.protocols.extreme;
    rules.stepMultiplier = 1.5f;
    rules.cashoutMinRounds = 2;
    rules.maxRounds = 5;
    rules.stageBonuses = {};
    rules.perfectClearBonus = 0;
  }

  Action Decide(Type type, int round, int rank, bool canCashOut = true, float multiplier = 2) const {
    ExtremeStrategyContext context;
    context.CanCashOut = canCashOut;
    context.CurrentRound = round;
    context.CurrentRank = rank;
    context.CurrentMultiplier = multiplier;
    // Taken from the configuration at the time of the call, so a limit changed inside a test
    // applies to the context as well.
    context.MaxRounds = Config.protocols.extreme.maxRounds;
    return ExtremeStrategyDecider::DecideNextAction(&context, type, &Config);
  }

  PlantV3ConfigData Config;
};

TEST_F(ExtremeStrategyDeciderTest, CashOutTargetsAreBoundByTheProtocolsRounds) {
  // The type's own number is cut to MaxRounds and then raised to MinRounds: Cashout4 with 2..3
  // gives 3, Cashout3 with 4..5 gives 4. Smart and an unknown type get the last round, and
  // Cashout5 gets -1, which no round reaches.
  struct Case {
    Type Strategy;
    int MinRounds;
    int MaxRounds;
    int Expected;
  };
  const Case cases[] = {
      {Type::Cashout2, 2, 5, 2},
      {Type::Cashout3, 2, 5, 3},
      {Type::Cashout4, 2, 5, 4},
      {Type::Cashout3, 4, 5, 4},
      {Type::Cashout4, 2, 3, 3},
      {Type::Smart, 2, 5, 5},
      {Type(9), 2, 5, 5},
      {Type::Cashout5, 2, 5, -1},
      // The lower limit is applied last.
      {Type::Cashout2, 4, 3, 4},
  };
  for (const Case& item : cases) {
    Config.protocols.extreme.cashoutMinRounds = item.MinRounds;
    Config.protocols.extreme.maxRounds = item.MaxRounds;
    EXPECT_EQ(ExtremeStrategyDecider::ResolveCashoutTarget(item.Strategy, Config), item.Expected)
        << EnumName(item.Strategy) << " " << item.MinRounds << ".." << item.MaxRounds;
  }
}

TEST_F(ExtremeStrategyDeciderTest, TheCashOutTypesStopAtTheirRoundAndOtherwiseGuessByTheMiddle) {
  // Raises the target of Cashout3 from 3 to 4, so round 3 still guesses.
  Config.protocols.extreme.cashoutMinRounds = 4;
  EXPECT_EQ(Decide(Type::Cashout3, 3, 5), Action::GuessHigher);
  EXPECT_EQ(Decide(Type::Cashout3, 4, 5), Action::ExtremeCashOut);
  // At the target but not allowed to cash out, the decider goes on guessing instead of returning
  // no action.
  EXPECT_EQ(Decide(Type::Cashout3, 4, 5, false), Action::GuessHigher);

  // The middle rank 7 still guesses higher; lower begins at 8.
  EXPECT_EQ(Decide(Type::Cashout2, 0, 7), Action::GuessHigher);
  EXPECT_EQ(Decide(Type::Cashout2, 0, 8), Action::GuessLower);
  // The order value is the rank kept to 1..13.
  EXPECT_EQ(Decide(Type::Cashout2, 0, 20), Action::GuessLower);
  EXPECT_EQ(Decide(Type::Cashout2, 0, -3), Action::GuessHigher);

  // Runs one round past the maximum of 5, to show that the type does not cash out there either.
  for (int round = 0; round <= 6; ++round) {
    EXPECT_NE(Decide(Type::Cashout5, round, 8), Action::ExtremeCashOut) << round;
  }
}

TEST_F(ExtremeStrategyDeciderTest, SmartGuessesTheSideWithTheHigherExpectationAndNeverCashesOut) {
  // Six ranks lie below a 7 and six above, and the equal one wins either way: a tie, which guesses higher.
  EXPECT_EQ(Decide(Type::Smart, 4, 7), Action::GuessHigher);
  // With a 3, the ranks 3 to 13 win for higher, eleven of them, against three for lower. An 11
  // mirrors this.
  EXPECT_EQ(Decide(Type::Smart, 4, 3), Action::GuessHigher);
  EXPECT_EQ(Decide(Type::Smart, 4, 11), Action::GuessLower);
  EXPECT_EQ(Decide(Type::Smart, 9, 11, true), Action::GuessLower);

  // A win worth less than the multiplier kept by a wrong guess: the fewer winning ranks, the better.
  Config.protocols.extreme.stepMultiplier = 0.5f;
  // A win now makes 2 × 0.5 = 1, less than the 2 kept after a wrong guess, so the side with three
  // winning ranks is taken over the one with eleven.
  EXPECT_EQ(Decide(Type::Smart, 1, 3), Action::GuessLower);
  EXPECT_EQ(Decide(Type::Smart, 1, 11), Action::GuessHigher);
}

TEST_F(ExtremeStrategyDeciderTest, AWinCountsTheNextStagesBonusAndThePerfectClear) {
  ExtremeStrategyContext context;
  context.CurrentRound = 1;
  context.CurrentRank = 3;
  context.CurrentMultiplier = 2;
  context.MaxRounds = 3;
  ExtremeProtocolConfig& rules = Config.protocols.extreme;
  rules.maxRounds = 3;
  rules.stepMultiplier = 0.5f;
  EXPECT_FLOAT_EQ(ExtremeStrategyDecider::ResolveNextMultiplier(context, Config), 1);
  // With the stage bonus of round 2 a win beats keeping the multiplier, so the likelier side is taken.
  rules.stageBonuses = {0, 1.5f};
  // The bonuses are indexed from zero, so the second entry belongs to round 2, the round a win
  // would complete from round 1.
  EXPECT_EQ(ExtremeStrategyDecider::ResolveSmartGuessAction(context, Config), Action::GuessHigher);
  // Only the last round earns the perfect clear.
  rules.stageBonuses = {};
  rules.perfectClearBonus = 5;
  EXPECT_EQ(ExtremeStrategyDecider::ResolveSmartGuessAction(context, Config), Action::GuessLower);
  // A win from round 2 completes round 3, the last one, so the bonus now counts and the likelier
  // side is taken again.
  context.CurrentRound = 2;
  EXPECT_EQ(ExtremeStrategyDecider::ResolveSmartGuessAction(context, Config), Action::GuessHigher);
}

TEST_F(ExtremeStrategyDeciderTest, NothingIsDecidedWithoutAContextOrAConfiguration) {
  const ExtremeStrategyContext context;
  // Both pointers are checked before either is read, and the answer is None for the smart and the
  // fixed types alike.
  EXPECT_EQ(ExtremeStrategyDecider::DecideNextAction(nullptr, Type::Smart, &Config), Action::None);
  EXPECT_EQ(ExtremeStrategyDecider::DecideNextAction(&context, Type::Cashout2, nullptr), Action::None);
}

}  // namespace
}  // namespace sprout
