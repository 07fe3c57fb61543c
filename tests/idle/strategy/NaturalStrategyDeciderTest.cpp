/*
 * Tests how the natural strategy chooses between looking at a hidden card and predicting left,
 * equal or right. The small steps, such as hand totals, payouts, allowed looks and plans, are
 * called directly with literal values; DecideNextAction is then run on whole tables. A context
 * holds real cards, open or hidden, and BuildObservedState reduces it to what has been seen. The
 * fixture fixes payout rules, seed and sample count, so expected numbers can be worked out and
 * sampled decisions repeat.
 */
#include <gtest/gtest.h>

#include "cultivation/engine/rules/PlantV3Calculator.h"
#include "engine/fields/TypeOf.h"
#include "idle/strategy/NaturalStrategyDecider.h"

namespace sprout {
namespace {

using Action = PlantV3StrategyAction;
using Decider = NaturalStrategyDecider;
using Type = NaturalStrategyType;

// A card of that rank, face up unless `open` is false.
PlantV3Card Card(int rank, bool open = true) {
  PlantV3Card card;
  card.Rank = rank;
  card.Points = PlantV3Calculator::GetCardPoints(rank);
  card.BaccaratValue = PlantV3Calculator::GetBaccaratValue(rank);
  card.SetFaceUp(open);
  return card;
}

// A negative number marks an unseen card: {4, -1, -1} gives a known 4 and two slots with Known
// false and value 0. A 0 is a real, seen value. The list must not be longer than the hand.
ObservedHand Observed(std::initializer_list<int> values) {
  ObservedHand hand;
  size_t index = 0;
  for (const int value : values) {
    hand[index++] = {value >= 0, value >= 0 ? value : 0};
  }
  return hand;
}

class NaturalStrategyDeciderTest : public testing::Test {
 protected:
  NaturalStrategyDeciderTest() {
    Config.EnsureDefaults();
    NaturalProtocolConfig& rules = Config.protocols.natural;
    rules.seenSideMultiplier = 2.2f;
    rules.seenEqualMultiplier = 4;
    rules.tagBlind = 0.6f;
    rules.tagNatural = 0.3f;
    rules.tagComeback = 0.3f;
    rules.tagThreeCardNine = 0.3f;
    rules.tagDoubleDrawEqual = 0.3f;
    // Above the largest tag sum in the payout table, 0.6 + 3 * 0.3 = 1.5, so the cap stays out of
    // those cases until the test lowers it.
    rules.tagCap = 1.8f;
    rules.peekEarnMultiplier = 0;
    rules.peekWinPenalty = 0;
    Config.simulation.naturalDecisionSamples = 64;
  }

  // A fresh table: each hand shows its first card, the rest lie face down.
  static NaturalStrategyContext Table(std::vector<PlantV3Card> left, std::vector<PlantV3Card> right, int peeks = 0) {
    // The peek count is set apart from the cards: opening a card does not raise it, so a table in
    // mid-game needs both to agree.
    NaturalStrategyContext context;
    context.PeekCount = peeks;
    context.CanPeekLeft = true;
    context.CanPeekRight = true;
    context.StableSeed = 20260302;
    context.SimulationSamples = 64;
    context.LeftCards = std::move(left);
    context.RightCards = std::move(right);
    return context;
  }

  Action Decide(const NaturalStrategyContext& context, Type type = Type::Smart) const {
    return Decider::DecideNextAction(&context, type, &Config);
  }

  PlantV3ConfigData Config;
};

// A total is the sum modulo 10. Two cards worth 6 or more stand and the third value is ignored: 9
// + 8 = 17 gives 7. Below 6 the third is added: 7 + 8 = 15 gives 5, and another 5 makes it 0. A 9
// reached with three cards is not a natural.
TEST_F(NaturalStrategyDeciderTest, HandsStandOnSixAndDrawAThirdCardBelow) {
  struct Case {
    HandValues Values;
    int TwoCardTotal;
    int Total;
    bool Natural;
    bool UsedThird;
  };
  const Case cases[] = {
      {{9, 8, 5}, 7, 7, false, false}, {{4, 4, 5}, 8, 8, true, false}, {{6, 0, 3}, 6, 6, false, false},
      {{3, 2, 4}, 5, 9, false, true},  {{7, 8, 5}, 5, 0, false, true}, {{0, 0, 9}, 0, 9, false, true},
  };
  for (const Case& item : cases) {
    const NaturalHandSample hand = Decider::EvaluateHand(item.Values);
    EXPECT_EQ(hand.TwoCardTotal, item.TwoCardTotal) << testing::PrintToString(item.Values);
    EXPECT_EQ(hand.Total, item.Total) << testing::PrintToString(item.Values);
    EXPECT_EQ(hand.Natural, item.Natural) << testing::PrintToString(item.Values);
    EXPECT_EQ(hand.UsedThird, item.UsedThird) << testing::PrintToString(item.Values);
  }
}

// A right prediction is worth its tags plus the payout, without the base of 1 on top. The blind
// tag shrinks with each look: 0.6, then 0.3, then nothing. So the same win for right, 9 against 8,
// pays 3.7, 3.4 and 3.1 after 0, 1 and 2 peeks.
TEST_F(NaturalStrategyDeciderTest, ARightPredictionEarnsItsPayoutAndTheCappedTags) {
  struct Case {
    HandValues Left;
    HandValues Right;
    NaturalPrediction Prediction;
    int Peeks;
    float Expected;
  };
  const Case cases[] = {
      // Right wins with a comeback to a three-card nine against a natural: blind, natural, comeback, nine.
      {{4, 4, 0}, {3, 2, 4}, NaturalPrediction::Right, 0, 0.6f + 0.3f + 0.3f + 0.3f + 2.2f},
      {{4, 4, 0}, {3, 2, 4}, NaturalPrediction::Right, 1, 0.3f + 0.3f + 0.3f + 0.3f + 2.2f},
      {{4, 4, 0}, {3, 2, 4}, NaturalPrediction::Right, 2, 0.3f + 0.3f + 0.3f + 2.2f},
      // A wrong one is worth the base.
      {{4, 4, 0}, {3, 2, 4}, NaturalPrediction::Left, 0, 1},
      {{4, 4, 0}, {3, 2, 4}, NaturalPrediction::Equal, 0, 1},
      // Equal: the nine counts once, and two third cards add their own tag.
      {{3, 2, 4}, {9, 0, 0}, NaturalPrediction::Equal, 0, 0.6f + 0.3f + 0.3f + 4},
      {{1, 1, 5}, {2, 0, 5}, NaturalPrediction::Equal, 0, 0.6f + 0.3f + 4},
  };
  for (const Case& item : cases) {
    EXPECT_NEAR(Decider::ResolvePredictionMultiplier(Config, item.Peeks, item.Prediction, item.Left, item.Right),
                item.Expected, 1e-5)
        << testing::PrintToString(item.Left) << " " << testing::PrintToString(item.Right) << " " << item.Peeks;
  }

  // The tags add up to 1.5 here and are cut to 1; the payout of 2.2 lies outside the cap.
  Config.protocols.natural.tagCap = 1;
  EXPECT_NEAR(Decider::ResolvePredictionMultiplier(Config, 0, NaturalPrediction::Right, {4, 4, 0}, {3, 2, 4}), 1 + 2.2f,
              1e-5);
  Config.protocols.natural.tagCap = 1.8f;
  // Peeks may earn on any outcome and cost on a win; a win is never worth less than the base.
  Config.protocols.natural.peekEarnMultiplier = 0.25f;
  Config.protocols.natural.peekWinPenalty = 0.5f;
  // A wrong prediction gets the base plus the earnings: 1 + 2 * 0.25 = 1.5.
  EXPECT_NEAR(Decider::ResolvePredictionMultiplier(Config, 2, NaturalPrediction::Left, {4, 4, 0}, {3, 2, 4}), 1.5f,
              1e-5);
  // On a win the penalty of 2 * 0.5 comes off tags and payout: 3.1 - 1 = 2.1. The earnings are not
  // added; they only raise the floor to 1.5.
  EXPECT_NEAR(Decider::ResolvePredictionMultiplier(Config, 2, NaturalPrediction::Right, {4, 4, 0}, {3, 2, 4}),
              0.9f + 2.2f - 1, 1e-5);
  // Without a payout the win would come to 0.9 - 1 = -0.1, so the floor of 1.5 applies.
  Config.protocols.natural.seenSideMultiplier = 0;
  EXPECT_NEAR(Decider::ResolvePredictionMultiplier(Config, 2, NaturalPrediction::Right, {4, 4, 0}, {3, 2, 4}), 1.5f,
              1e-5);
}

// A look needs three things at once: the side's flag, fewer than two peeks so far, and a card that
// is still unknown and will be in play.
TEST_F(NaturalStrategyDeciderTest, APeekNeedsALookLeftAndACardLeftToReveal) {
  struct Case {
    ObservedHand Left;
    int Peeks;
    bool CanPeekLeft;
    bool Expected;
  };
  const Case cases[] = {
      {Observed({4, -1, -1}), 0, true, true},
      {Observed({4, -1, -1}), 0, false, false},
      {Observed({4, -1, -1}), 2, true, false},
      {Observed({4, 1, -1}), 1, true, true},
      // Six or more on two cards: there is no third card.
      {Observed({4, 2, -1}), 1, true, false},
      {Observed({4, 1, 7}), 1, true, false},
  };
  for (const Case& item : cases) {
    NaturalObservedState state;
    state.Left = item.Left;
    state.PeekCount = item.Peeks;
    state.CanPeekLeft = item.CanPeekLeft;
    EXPECT_EQ(Decider::CanPeek(state, ProtocolSide::Left), item.Expected)
        << item.Left[1].Known << item.Left[2].Known << " peeks " << item.Peeks;
    EXPECT_FALSE(Decider::CanPeek(state, ProtocolSide::None));
  }
}

// The order of the plans matters, because a tie goes to the earlier one; predicting at once
// therefore has to come first.
TEST_F(NaturalStrategyDeciderTest, PlansLookLeftBeforeRightAndTwiceOnlyBeforeTheFirstLook) {
  NaturalObservedState state;
  state.Left = Observed({4, -1, -1});
  state.Right = Observed({7, -1, -1});
  state.CanPeekLeft = state.CanPeekRight = true;
  const auto describe = [](const std::vector<NaturalPeekPlanCandidate>& plans) {
    std::string text;
    for (const NaturalPeekPlanCandidate& plan : plans) {
      text += EnumName(plan.FirstPeekSide) + "-" + EnumName(plan.SecondPeekSide) + "-" +
              std::to_string(plan.PeekStepCount) + " ";
    }
    return text;
  };
  EXPECT_EQ(describe(Decider::BuildPeekPlanCandidates(state)),
            "None-None-0 Left-None-1 Right-None-1 Left-Right-2 Left-Left-2 Right-Right-2 ");
  // With one look spent only one remains, so no two-step plan is built, and the closed right side
  // drops out.
  state.PeekCount = 1;
  state.Left = Observed({4, 1, -1});
  state.CanPeekRight = false;
  EXPECT_EQ(describe(Decider::BuildPeekPlanCandidates(state)), "None-None-0 Left-None-1 ");
  state.PeekCount = 2;
  EXPECT_EQ(describe(Decider::BuildPeekPlanCandidates(state)), "None-None-0 ");
}

// Table leaves both look flags on, yet a prediction must follow: two peeks are used up, and the
// open cards, 7 against 6, make both hands stand anyway.
TEST_F(NaturalStrategyDeciderTest, AfterTwoPeeksEveryStrategyPredicts) {
  NaturalStrategyContext context = Table({Card(4), Card(3), Card(5, false)}, {Card(7), Card(9), Card(2, false)}, 2);
  for (const Type type : {Type::SeenBest, Type::Smart, Type::BlindBest}) {
    const Action action = Decide(context, type);
    EXPECT_TRUE(action == Action::PredictLeft || action == Action::PredictEqual || action == Action::PredictRight)
        << EnumName(type) << " gave " << EnumName(action);
  }
}

// The two value lists are the full deal. A call reveals the next value of the chosen side in the
// observed state and raises PeekCount, so the order of calls decides which card appears.
TEST_F(NaturalStrategyDeciderTest, APeekRevealsTheSecondCardThenTheThirdWhenTheHandDraws) {
  NaturalObservedState state;
  state.Left = Observed({4, -1, -1});
  state.Right = Observed({7, -1, -1});
  EXPECT_TRUE(Decider::TryApplyPeek(state, ProtocolSide::Left, {4, 1, 8}, {7, 9, 9}));
  EXPECT_TRUE(state.Left[1].Known);
  EXPECT_EQ(state.Left[1].BaccaratValue, 1);
  EXPECT_FALSE(state.Left[2].Known);
  EXPECT_TRUE(Decider::TryApplyPeek(state, ProtocolSide::Left, {4, 1, 8}, {7, 9, 9}));
  EXPECT_EQ(state.Left[2].BaccaratValue, 8);
  EXPECT_EQ(state.PeekCount, 2);
  // Right still has unseen cards, but the limit of two looks counts both sides together.
  EXPECT_FALSE(Decider::TryApplyPeek(state, ProtocolSide::Right, {4, 1, 8}, {7, 9, 9}));

  // 7 + 9 = 16 counts as 6, so right stands and its third card can't be revealed. A refused peek
  // leaves the count alone.
  NaturalObservedState standing;
  standing.Right = Observed({7, 9, -1});
  EXPECT_FALSE(Decider::TryApplyPeek(standing, ProtocolSide::Right, {0, 0, 0}, {7, 9, 3}));
  EXPECT_FALSE(Decider::TryApplyPeek(standing, ProtocolSide::None, {0, 0, 0}, {7, 9, 3}));
  EXPECT_EQ(standing.PeekCount, 0);
}

// Signed overflow is undefined in C++, so the wrapping has to happen in an unsigned or wider type
// before the result is turned into an int.
TEST_F(NaturalStrategyDeciderTest, SignaturesWrapInThirtyTwoBits) {
  NaturalObservedState state;
  state.PeekCount = 1;
  state.Left = Observed({4, 3, -1});
  state.Right = Observed({9, -1, -1});
  EXPECT_EQ(Decider::BuildCardSignature(state.Left), -2059950699);
  EXPECT_EQ(Decider::BuildCardSignature(state.Right), -2055366729);
  EXPECT_EQ(Decider::BuildStateSignature(state), -1489327997);
}

TEST_F(NaturalStrategyDeciderTest, AtLeastSixteenSamplesAreTaken) {
  NaturalObservedState state;
  for (const auto& [setting, expected] : {std::pair{0, 16}, {-5, 16}, {16, 16}, {64, 64}}) {
    state.SimulationSamples = setting;
    EXPECT_EQ(Decider::ResolveSampleCount(state), expected) << setting;
  }
}

// A later candidate must be better by more than a small tolerance: 0.00009 is still a tie, 0.1 is
// not. Tiny rounding differences in the averages thus don't flip the choice.
TEST_F(NaturalStrategyDeciderTest, TiesGoToTheEarlierPlanAndPrediction) {
  struct Case {
    double Left, Equal, Right;
    NaturalPrediction Expected;
  };
  const Case cases[] = {
      {1, 1, 1, NaturalPrediction::Left},      {1, 1.00005, 1.00009, NaturalPrediction::Left},
      {1, 1.2, 1.2, NaturalPrediction::Equal}, {1, 1.2, 1.3, NaturalPrediction::Right},
      {2, 1.2, 1.3, NaturalPrediction::Left},
  };
  for (const Case& item : cases) {
    EXPECT_EQ(Decider::ResolveBestPredictionFromAverages(item.Left, item.Equal, item.Right), item.Expected)
        << item.Left << " " << item.Equal << " " << item.Right;
  }
  // When every outcome is worth the same, Smart predicts at once, and Left.
  NaturalProtocolConfig& rules = Config.protocols.natural;
  // A win now has no tags and no payout and is lifted to the base of 1, which is also what a wrong
  // prediction pays. Peeks earn and cost nothing in this fixture, so all plans tie.
  rules.seenSideMultiplier = rules.seenEqualMultiplier = 0;
  rules.tagBlind = rules.tagNatural = rules.tagComeback = rules.tagThreeCardNine = rules.tagDoubleDrawEqual = 0;
  EXPECT_EQ(Decide(Table({Card(4), Card(2, false), Card(5, false)}, {Card(7), Card(1, false), Card(3, false)})),
            Action::PredictLeft);
}

TEST_F(NaturalStrategyDeciderTest, HiddenCardsAreNeverReadAndTheSameTableGetsTheSameMove) {
  const NaturalStrategyContext table =
      Table({Card(4), Card(2, false), Card(5, false)}, {Card(7), Card(1, false), Card(3, false)});
  const NaturalStrategyContext otherHiddenRanks =
      Table({Card(4), Card(12, false), Card(9, false)}, {Card(7), Card(8, false), Card(13, false)});
  for (const Type type : {Type::SeenBest, Type::Smart, Type::BlindBest, Type::BlindEqual}) {
    EXPECT_EQ(Decide(table, type), Decide(otherHiddenRanks, type)) << EnumName(type);
    EXPECT_EQ(Decide(table, type), Decide(table, type)) << EnumName(type);
  }
  const NaturalObservedState state = Decider::BuildObservedState(table);
  for (const NaturalPeekPlanCandidate& plan : Decider::BuildPeekPlanCandidates(state)) {
    // Compared exactly, without a tolerance: the sampled draws must be the same for both tables,
    // so their seed may depend on what has been observed but not on a hidden rank.
    EXPECT_EQ(Decider::EvaluatePeekPlan(state, plan, Config).Value,
              Decider::EvaluatePeekPlan(Decider::BuildObservedState(otherHiddenRanks), plan, Config).Value);
  }
}

TEST_F(NaturalStrategyDeciderTest, TheSimpleStrategiesLookOnceOrNotAtAll) {
  NaturalStrategyContext table = Table({Card(4), Card(1, false), Card(5, false)}, {Card(7), Card(1, false)});
  EXPECT_EQ(Decide(table, Type::SeenBest), Action::InspectLeft);
  EXPECT_EQ(Decide(table, Type::BlindEqual), Action::PredictEqual);
  // The prediction itself rests on samples, so only the absence of a look is asserted.
  EXPECT_NE(Decide(table, Type::BlindBest), Action::InspectLeft);
  EXPECT_NE(Decide(table, Type::BlindBest), Action::InspectRight);

  // After its look, SeenBest predicts from what it saw, though another look is allowed.
  table.PeekCount = 1;
  // Goes together with the raised count, as after a real look. Left now has 4 + 1 = 5 and draws,
  // so its third card could still be looked at.
  table.LeftCards[1].SetFaceUp(true);
  const Action seen = Decide(table, Type::SeenBest);
  EXPECT_TRUE(seen == Action::PredictLeft || seen == Action::PredictEqual || seen == Action::PredictRight)
      << EnumName(seen);
}

// Peeks are at 0 and both flags are on, so it is the lack of unknown cards that makes Smart
// predict. The pair of nines needs no third card because it stands.
TEST_F(NaturalStrategyDeciderTest, WithNothingLeftToLearnSmartPredictsTheCertainOutcome) {
  // Left stands on 9 + 9 = 8; right drew to 2 + 1 + 0 = 3, every card face up.
  const NaturalStrategyContext leftWins = Table({Card(9), Card(9)}, {Card(2), Card(1), Card(10)});
  EXPECT_EQ(Decide(leftWins), Action::PredictLeft);
  const NaturalStrategyContext rightWins = Table({Card(2), Card(1), Card(10)}, {Card(9), Card(9)});
  EXPECT_EQ(Decide(rightWins), Action::PredictRight);
  EXPECT_EQ(Decide(rightWins, Type::BlindBest), Action::PredictRight);
  const NaturalStrategyContext equal = Table({Card(2), Card(1), Card(10)}, {Card(10), Card(3), Card(10)});
  EXPECT_EQ(Decide(equal), Action::PredictEqual);
}

// None is the answer to a missing pointer, so callers must be ready for a result that is not a
// move.
TEST_F(NaturalStrategyDeciderTest, NothingIsDecidedWithoutAContextOrAConfiguration) {
  const NaturalStrategyContext table = Table({Card(4)}, {Card(7)});
  EXPECT_EQ(Decider::DecideNextAction(nullptr, Type::Smart, &Config), Action::None);
  EXPECT_EQ(Decider::DecideNextAction(&table, Type::Smart, nullptr), Action::None);
}

}  // namespace
}  // namespace sprout
