/*
 * Tests when the precision decider draws a card and when it stands. CanHit and CanStand come
 * first, then the chosen type: the fixed types compare the player's total with a threshold, while
 * Smart compares the value of standing with the estimated value of drawing.
 * EvaluateStandMultiplier and EstimateHitValue give those two values and are also checked on their
 * own, under payout rules set in the fixture.
 */
#include <gtest/gtest.h>

#include "engine/fields/TypeOf.h"
#include "idle/strategy/PrecisionStrategyDecider.h"

namespace sprout {
namespace {

using Action = PlantV3StrategyAction;
using Points = std::vector<int>;

class PrecisionStrategyDeciderTest : public testing::Test {
 protected:
  PrecisionStrategyDeciderTest() {
    Config.EnsureDefaults();
    PrecisionProtocolConfig& rules = Config.protocols.precision;
    rules.winBaseMultiplier = 1;
    rules.hitBonus = 0.5f;
    // No growth, so each card beyond the second adds a flat 0.5 unless a test changes this.
    rules.hitBonusGrowth = 0;
    rules.bonus21 = 1.5f;
    rules.fiveCardBonus = 0.7f;
    rules.dealerBustBonus = 0.35f;
    rules.pointLimit = 21;
    rules.perfectPoint = 21;
  }

  static PrecisionStrategyContext Hand(const Points& player, const Points& dealer) {
    PrecisionStrategyContext context;
    context.CanHit = true;
    context.CanStand = true;
    context.PlayerCardPoints = player;
    context.DealerCardPoints = dealer;
    context.PlayerTotal = PrecisionStrategyDecider::SumPoints(player);
    return context;
  }

  Action Decide(const PrecisionStrategyContext& context, PrecisionStrategyType type) const {
    return PrecisionStrategyDecider::DecideNextAction(&context, type, &Config);
  }

  PlantV3ConfigData Config;
};

// The named types are tried on both sides of their thresholds: 15, 17, 19 and 21. A value outside
// the enumeration behaves like Standard.
TEST_F(PrecisionStrategyDeciderTest, TheFixedTypesStandFromTheirTotal) {
  struct Case {
    PrecisionStrategyType Type;
    Points Player;
    Action Expected;
  };
  const Case cases[] = {
      {PrecisionStrategyType::Conservative, {10, 5}, Action::PrecisionStand},
      {PrecisionStrategyType::Conservative, {10, 4}, Action::PrecisionHit},
      {PrecisionStrategyType::Standard, {10, 7}, Action::PrecisionStand},
      {PrecisionStrategyType::Standard, {10, 6}, Action::PrecisionHit},
      {PrecisionStrategyType::Greedy, {10, 9}, Action::PrecisionStand},
      {PrecisionStrategyType::Greedy, {10, 8}, Action::PrecisionHit},
      {PrecisionStrategyType::Reckless, {10, 10}, Action::PrecisionHit},
      {PrecisionStrategyType::Reckless, {10, 10, 1}, Action::PrecisionStand},
      {PrecisionStrategyType(9), {10, 7}, Action::PrecisionStand},
      {PrecisionStrategyType(9), {10, 6}, Action::PrecisionHit},
  };
  for (const Case& item : cases) {
    EXPECT_EQ(Decide(Hand(item.Player, {10, 8}), item.Type), item.Expected)
        << EnumName(item.Type) << " at " << PrecisionStrategyDecider::SumPoints(item.Player);
  }
}

TEST_F(PrecisionStrategyDeciderTest, WhatIsAllowedComesBeforeTheStrategy) {
  PrecisionStrategyContext context = Hand({10, 2}, {10, 8});
  context.CanStand = false;
  EXPECT_EQ(Decide(context, PrecisionStrategyType::Conservative), Action::PrecisionHit);
  context.CanHit = false;
  EXPECT_EQ(Decide(context, PrecisionStrategyType::Smart), Action::None);
  // Reckless would draw on 12, but standing is now the only move allowed.
  context.CanStand = true;
  EXPECT_EQ(Decide(context, PrecisionStrategyType::Reckless), Action::PrecisionStand);

  EXPECT_EQ(PrecisionStrategyDecider::DecideNextAction(nullptr, PrecisionStrategyType::Smart, &Config), Action::None);
  EXPECT_EQ(PrecisionStrategyDecider::DecideNextAction(&context, PrecisionStrategyType::Smart, nullptr), Action::None);
}

// A loss or tie still pays the base plus 0.5 for each extra card: five cards worth 12 lose to 19
// but keep 1 + 3 * 0.5 = 2.5. The bonuses for 21, five cards and a dealer's bust need a win: 10 +
// 5 + 6 = 21 pays 1 + 0.5 + 1.5 = 3.
TEST_F(PrecisionStrategyDeciderTest, StandingIsValuedByTheRobotsOwnReadingOfThePayouts) {
  struct Case {
    Points Player;
    Points Dealer;
    float Expected;
  };
  const Case cases[] = {
      // Lost or tied below 21: what the extra cards keep.
      {{10, 7}, {10, 8}, 1},
      {{10, 8}, {10, 8}, 1},
      {{2, 3, 2, 3, 2}, {10, 9}, 2.5f},
      // Won: the base, each extra card's bonus, 21, five cards, and the dealer's bust.
      {{10, 9}, {10, 8}, 1},
      {{10, 5, 6}, {10, 10}, 3},
      {{2, 3, 2, 3, 10}, {10, 9}, 3.2f},
      {{10, 2}, {10, 6, 8}, 1.35f},
      // An empty dealer counts 0.
      {{2, 3}, {}, 1},
  };
  for (const Case& item : cases) {
    EXPECT_NEAR(PrecisionStrategyDecider::EvaluateStandMultiplier(Config, item.Player, item.Dealer), item.Expected,
                1e-5)
        << testing::PrintToString(item.Player) << " against " << testing::PrintToString(item.Dealer);
  }
  // Growth is linear in the base bonus: the three extra cards give 0.5, 0.55 and 0.6, which is
  // 0.15 more than before.
  Config.protocols.precision.hitBonusGrowth = 0.1f;
  EXPECT_NEAR(PrecisionStrategyDecider::EvaluateStandMultiplier(Config, {2, 3, 2, 3, 10}, {10, 9}), 3.35f, 1e-5);
}

// Drawing is averaged over 13 equally likely ranks, and a bust keeps the bonuses earned before the
// last card. From 21 every draw busts, so {10, 5, 6} is worth 1 + 0.5 = 1.5 to hit and 3 to stand.
// From {2, 3, 2, 3, 2} the new card is the sixth and no further draw is considered: seven ranks
// give 3, one 3.7, one 5.2, and four bust at 2.5, so 39.9 / 13 = 3.069.
TEST_F(PrecisionStrategyDeciderTest, SmartLooksTwoDrawsAheadAndStopsAtTheSixthCard) {
  struct Case {
    Points Player;
    Points Dealer;
    double Hit;
    Action Expected;
  };
  // The hit values come from an independent evaluation of the same model.
  const Case cases[] = {
      {{10, 6}, {10, 7}, 1.3727810650887575, Action::PrecisionHit},
      {{10, 6}, {10, 6, 8}, 1.444378698224852, Action::PrecisionHit},
      {{10, 2, 7}, {10, 8}, 1.7082840236686392, Action::PrecisionHit},
      {{10, 5, 6}, {10, 8}, 1.5, Action::PrecisionStand},
      {{2, 3, 2, 3, 2}, {10, 9}, 3.069230769230769, Action::PrecisionHit},
      {{2, 3, 2, 3, 2, 1}, {10, 9}, 3.5307692307692307, Action::PrecisionHit},
  };
  for (const Case& item : cases) {
    EXPECT_NEAR(PrecisionStrategyDecider::EstimateHitValue(Config, item.Player, item.Dealer, 0), item.Hit, 1e-5)
        << testing::PrintToString(item.Player);
    EXPECT_EQ(Decide(Hand(item.Player, item.Dealer), PrecisionStrategyType::Smart), item.Expected)
        << testing::PrintToString(item.Player);
  }
}

// Drawing has to be worth more than standing to be chosen; an equal value is not enough.
TEST_F(PrecisionStrategyDeciderTest, SmartStandsOnATie) {
  PrecisionProtocolConfig& rules = Config.protocols.precision;
  rules.hitBonus = 0;
  rules.bonus21 = 0;
  rules.fiveCardBonus = 0;
  rules.dealerBustBonus = 0;
  // Every outcome is worth 1, standing and drawing alike.
  EXPECT_EQ(Decide(Hand({10, 2}, {10, 8}), PrecisionStrategyType::Smart), Action::PrecisionStand);
}

}  // namespace
}  // namespace sprout
