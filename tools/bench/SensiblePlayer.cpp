/*
 * Plays one run through the host without any screen, choosing moves from card odds and fixed
 * thresholds. `PlaySensibly` runs the phases in order and hands the middle one to a player for the
 * chosen style. Each player acts on the table last returned by the host.
 */
#include "SensiblePlayer.h"

#include <array>

#include "cultivation/engine/chips/PlantV3ProtocolChipArgs.h"
#include "cultivation/engine/chips/PlantV3ProtocolChipRuntime.h"
#include "cultivation/engine/host/PlantV3Host.h"
#include "cultivation/engine/rules/PlantV3Calculator.h"

namespace sprout {
namespace {

constexpr int TotalCount = 10;
constexpr int MostThatDraws = 5;
// Precision stands once it is this close to the limit.
constexpr int StandMargin = 4;
constexpr int MiddleRank = 7;

// The chance of each total of a Natural hand.
using Odds = std::array<float, TotalCount>;

// An open card puts all thirteen shares on its own value, while a closed one spreads them evenly
// over the ranks. Cards already seen elsewhere don't change the odds.
Odds OddsOfCard(const PlantV3Card& card) {
  Odds odds{};
  for (int rank = PlantV3Card::Ace; rank <= PlantV3Card::King; ++rank) {
    odds[PlantV3Calculator::GetBaccaratValue(card.IsOpen() ? card.Rank : rank)] += 1.0f / PlantV3Card::King;
  }
  return odds;
}

// Needs at least three cards. With 3 and 4 the first two make 7, which stands, so the third card's
// odds all add up on 7. With 8 and 7 they make 5, which draws, and a 6 then gives 11, counted as
// 1.
Odds OddsOfHand(const std::vector<PlantV3Card>& hand) {
  const Odds second = OddsOfCard(hand[1]);
  const Odds third = OddsOfCard(hand[2]);
  Odds odds{};
  for (int value = 0; value < TotalCount; ++value) {
    const int twoCards = (hand[0].BaccaratValue + value) % TotalCount;
    for (int drawn = 0; drawn < TotalCount; ++drawn) {
      odds[twoCards > MostThatDraws ? twoCards : (twoCards + drawn) % TotalCount] += second[value] * third[drawn];
    }
  }
  return odds;
}

NaturalPrediction BestPrediction(const ProtocolResult& table) {
  const Odds leftOdds = OddsOfHand(table.LeftCards);
  const Odds rightOdds = OddsOfHand(table.RightCards);
  float left = 0;
  float equal = 0;
  float rightIsLower = 0;
  for (int total = 0; total < TotalCount; ++total) {
    // `rightIsLower` still excludes this total here, so equal hands don't count as a win for the
    // left. It must be added to only afterwards.
    left += leftOdds[total] * rightIsLower;
    equal += leftOdds[total] * rightOdds[total];
    rightIsLower += rightOdds[total];
  }
  const float right = 1 - left - equal;
  // Each choice is weighed by its chance times what it adds to the current multiplier. If that
  // were 1, with 2 for a side and 8 for equal, chances of 0.46 and 0.1 would give 0.46 against
  // 0.7, and equal would be chosen.
  const float sideGain = std::max(left, right) * (table.SidePreviewMultiplier - table.Multiplier);
  if (equal * (table.EqualPreviewMultiplier - table.Multiplier) > sideGain) return NaturalPrediction::Equal;
  return left >= right ? NaturalPrediction::Left : NaturalPrediction::Right;
}

void PlayNatural(PlantV3Host& host, bool peeks) {
  auto table = host.EnterNaturalProtocol();
  if (peeks) {
    host.InspectNatural(ProtocolSide::Left);
    // The prediction has to use the result returned after both inspections, since the one from
    // entry predates them.
    table = host.InspectNatural(ProtocolSide::Right);
  }
  host.ResolveNaturalPrediction(BestPrediction(*table));
}

void PlayPrecision(PlantV3Host& host) {
  int limit = host.Config()->protocols.precision.pointLimit;
  if (const auto* chip = PlantV3ProtocolChipRuntime::GetActiveDefinition(*host.RunData())) {
    limit += PlantV3ProtocolChipArgs::Parse(chip->Args).GetInt("limit", 0);
  }
  auto table = host.EnterPrecisionProtocol();
  while (table->Success && !table->Finished) {
    // With a limit of 21 this hits up to 16 and stands from 17. A chip that raises the limit
    // raises that threshold equally.
    table = table->PlayerTotal < limit - StandMargin ? host.HitPrecision() : host.StandPrecision();
  }
}

// A wrong guess keeps what was earned, so it goes on to the end.
void PlayExtreme(PlantV3Host& host) {
  auto table = host.EnterExtremeProtocol();
  // A failed call ends the loop as well as a finished table, so a refused move isn't repeated
  // forever.
  while (table->Success && !table->Finished) {
    table = host.GuessExtreme(table->RevealedCards.back().Rank <= MiddleRank);
  }
}

}  // namespace

void PlaySensibly(PlantV3Host& host, PlayStyle style) {
  host.ExecutePhase1();
  host.ExecutePhase2();
  if (style == PlayStyle::Precision) {
    PlayPrecision(host);
  } else if (style == PlayStyle::Extreme) {
    PlayExtreme(host);
  } else {
    PlayNatural(host, style == PlayStyle::NaturalPeeking);
  }
  host.ExecuteSettlement();
}

}  // namespace sprout
