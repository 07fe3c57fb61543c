/*
 * Decides between drawing and standing in the Precision protocol. TryCreate copies the run's state
 * into a context, and DecideNextAction first obeys which moves are open, then compares the total
 * with a fixed threshold or, for Smart, compares expected payout multipliers. Those come from a
 * short recursive search that averages over the next card's rank and scores each resulting hand as
 * if the player stood on it.
 */
#include "idle/strategy/PrecisionStrategyDecider.h"

#include <algorithm>

#include "cultivation/engine/protocols/PrecisionProtocol.h"
#include "cultivation/engine/rules/PlantV3Calculator.h"

namespace sprout {
namespace {

constexpr int DealtCardCount = 2;
constexpr int FiveCards = 5;
// Smart looks this many draws past the one it weighs.
constexpr int LastLookAheadDepth = 1;

// The floor of 0 covers a hand with fewer than two cards.
int ExtraCardCount(const std::vector<int>& player) {
  return std::max(int(player.size()) - DealtCardCount, 0);
}

}  // namespace

std::optional<PrecisionStrategyContext> PrecisionStrategyContext::TryCreate(const PlantV3RunData* runData) {
  if (!runData || runData->CurrentPhase != PlantV3Phase::Protocol ||
      runData->SelectedProtocol != ProtocolType::Precision) {
    return std::nullopt;
  }
  const ProtocolResult* result = runData->ProtocolResult.get();
  if (!result || result->Finished) return std::nullopt;
  PrecisionStrategyContext context;
  context.CanHit = result->CanHit;
  context.CanStand = result->CanStand;
  context.PlayerTotal = result->PlayerTotal;
  // One entry is kept per card rather than a sum, because the number of cards later decides the
  // hit bonus and the five-card bonus.
  context.PlayerCardPoints = ClonePoints(runData->PrecisionPlayerCards);
  context.DealerCardPoints = ClonePoints(runData->PrecisionDealerCards);
  return context;
}

std::vector<int> PrecisionStrategyContext::ClonePoints(const std::vector<PlantV3Card>& cards) {
  std::vector<int> points;
  points.reserve(cards.size());
  for (const PlantV3Card& card : cards) {
    points.push_back(card.Points);
  }
  return points;
}

PlantV3StrategyAction PrecisionStrategyDecider::DecideNextAction(const PrecisionStrategyContext* context,
                                                                 PrecisionStrategyType strategyType,
                                                                 const PlantV3ConfigData* config) {
  if (!context || !config) return PlantV3StrategyAction::None;
  // The strategy matters only when both moves are open. With one open that move is forced, and
  // with neither the answer is None.
  if (!context->CanStand) return context->CanHit ? PlantV3StrategyAction::PrecisionHit : PlantV3StrategyAction::None;
  if (!context->CanHit) return PlantV3StrategyAction::PrecisionStand;
  if (strategyType == PrecisionStrategyType::Smart) return DecideSmartAction(*context, *config);
  // The fixed types use the total recorded by the protocol, while Smart adds up the card points
  // itself. Greedy, with a threshold of 19, draws at 18 and stands at 19.
  return context->PlayerTotal >= ResolveStandThreshold(strategyType) ? PlantV3StrategyAction::PrecisionStand
                                                                     : PlantV3StrategyAction::PrecisionHit;
}

PlantV3StrategyAction PrecisionStrategyDecider::DecideSmartAction(const PrecisionStrategyContext& context,
                                                                  const PlantV3ConfigData& config) {
  const float stand = EvaluateStandMultiplier(config, context.PlayerCardPoints, context.DealerCardPoints);
  const float hit = EstimateHitValue(config, context.PlayerCardPoints, context.DealerCardPoints, 0);
  // A tie goes to standing.
  return hit > stand ? PlantV3StrategyAction::PrecisionHit : PlantV3StrategyAction::PrecisionStand;
}

int PrecisionStrategyDecider::ResolveStandThreshold(PrecisionStrategyType strategyType) {
  switch (strategyType) {
    case PrecisionStrategyType::Conservative:
      return 15;
    case PrecisionStrategyType::Greedy:
      return 19;
    case PrecisionStrategyType::Reckless:
      return 21;
    default:
      return 17;
  }
}

// Scores standing on this hand against the dealer's cards as given. Going past the limit isn't
// tested as a loss here, so EstimateHitValue sorts out such draws before it calls this.
float PrecisionStrategyDecider::EvaluateStandMultiplier(const PlantV3ConfigData& config, const std::vector<int>& player,
                                                        const std::vector<int>& dealer) {
  const PrecisionProtocolConfig& rules = config.protocols.precision;
  const int playerTotal = SumPoints(player);
  const int dealerTotal = SumPoints(dealer);
  const bool dealerBust = dealerTotal > rules.pointLimit;
  const bool perfect = playerTotal == rules.perfectPoint;
  // An equal total doesn't win: 18 against a dealer's 18 earns only the retained multiplier,
  // unless 18 is the perfect point or is past the dealer's limit.
  if (playerTotal <= dealerTotal && !dealerBust && !perfect) return EvaluateRetainedMultiplier(config, player);
  // From here the bonuses add up, so one hand can collect several, such as five cards that also
  // make the perfect point.
  float value = rules.winBaseMultiplier;
  if (int(player.size()) > DealtCardCount)
    value += PrecisionProtocol::ResolveHitBonusTotal(rules, ExtraCardCount(player));
  if (perfect) value += rules.bonus21;
  if (int(player.size()) >= FiveCards && playerTotal <= rules.pointLimit) value += rules.fiveCardBonus;
  if (dealerBust) value += rules.dealerBustBonus;
  return value;
}

// Gives the mean value of drawing one card, with every rank equally likely whatever has been
// dealt. Smart starts at depth 0; depth 1 covers a second draw, and depth 2 just scores the hand.
// That bounds the work at 13 first draws and 169 second ones, and each further level would
// multiply it by 13.
float PrecisionStrategyDecider::EstimateHitValue(const PlantV3ConfigData& config, const std::vector<int>& player,
                                                 const std::vector<int>& dealer, int depth) {
  if (depth > LastLookAheadDepth) return EvaluateStandMultiplier(config, player, dealer);
  const int pointLimit = config.protocols.precision.pointLimit;
  float total = 0;
  std::vector<int> next = player;
  // One spare slot is overwritten for each rank, which saves copying the hand 13 times.
  next.push_back(0);
  for (int rank = PlantV3Card::Ace; rank <= PlantV3Card::King; ++rank) {
    next.back() = PlantV3Calculator::GetCardPoints(rank);
    if (SumPoints(next) > pointLimit) {
      // Scored on the hand before the draw, so the card that breaks the limit earns no hit bonus.
      total += EvaluateRetainedMultiplier(config, player);
      continue;
    }
    const float stand = EvaluateStandMultiplier(config, next, dealer);
    // After a draw the player may stand or go on, so the better value counts. A hand of six or
    // more cards is scored as standing, with no further search.
    total += int(next.size()) > FiveCards ? stand : std::max(stand, EstimateHitValue(config, next, dealer, depth + 1));
  }
  // King serves as the number of ranks, which is right only while Ace is 1 and the ranks have no
  // gaps.
  return total / float(PlantV3Card::King);
}

int PrecisionStrategyDecider::SumPoints(const std::vector<int>& points) {
  int sum = 0;
  for (const int point : points) {
    sum += point;
  }
  return sum;
}

// What a hand is worth when it doesn't beat the dealer or the next draw breaks the limit: a base
// of 1 plus the bonus for cards beyond the first two, so a four-card hand counts 2 extra cards.
float PrecisionStrategyDecider::EvaluateRetainedMultiplier(const PlantV3ConfigData& config,
                                                           const std::vector<int>& player) {
  return 1 + PrecisionProtocol::ResolveHitBonusTotal(config.protocols.precision, ExtraCardCount(player));
}

}  // namespace sprout
