/*
 * Decides the robot's next move in an Extreme protocol: guess higher, guess lower or cash out.
 * TryCreate first reduces the run to a small context, or to nothing when there is no move to make,
 * and DecideNextAction then works from that context and the configuration alone. The cash-out
 * types compare the round with a target and otherwise guess by a fixed threshold, while Smart
 * compares the summed payouts of both guesses. Nothing is kept between calls.
 */
#include "idle/strategy/ExtremeStrategyDecider.h"

#include <algorithm>

#include "cultivation/engine/protocols/ExtremeProtocol.h"
#include "cultivation/engine/rules/PlantV3Calculator.h"

namespace sprout {
namespace {

// Lies below 1 on purpose: DecideNextAction tests for target >= 1, without which every round would
// count as having reached it.
constexpr int NeverCashOut = -1;
// Above it the robot guesses lower.
constexpr int MiddleOrderValue = 7;

}  // namespace

std::optional<ExtremeStrategyContext> ExtremeStrategyContext::TryCreate(const PlantV3RunData* runData,
                                                                        const PlantV3ConfigData* config) {
  if (!runData || !config || runData->CurrentPhase != PlantV3Phase::Protocol ||
      runData->SelectedProtocol != ProtocolType::Extreme) {
    return std::nullopt;
  }
  const ProtocolResult* result = runData->ProtocolResult.get();
  if (!result || result->Finished) return std::nullopt;
  const int index = runData->ExtremeCurrentIndex;
  // The index is checked before ExtremeCards is read with it, so an empty list or an index past
  // the end gives no context.
  if (index < 0 || size_t(index) >= runData->ExtremeCards.size()) return std::nullopt;
  ExtremeStrategyContext context;
  context.CanCashOut = result->CanCashOut;
  context.CurrentRound = runData->ExtremeCurrentRound;
  context.CurrentRank = runData->ExtremeCards[size_t(index)].Rank;
  context.CurrentMultiplier = runData->ExtremeCurrentMultiplier;
  context.MaxRounds = config->protocols.extreme.maxRounds;
  return context;
}

PlantV3StrategyAction ExtremeStrategyDecider::DecideNextAction(const ExtremeStrategyContext* context,
                                                               ExtremeStrategyType strategyType,
                                                               const PlantV3ConfigData* config) {
  if (!context || !config) return PlantV3StrategyAction::None;
  if (strategyType == ExtremeStrategyType::Smart) return ResolveSmartGuessAction(*context, *config);
  const int target = ResolveCashoutTarget(strategyType, *config);
  if (target >= 1 && context->CanCashOut && context->CurrentRound >= target) {
    return PlantV3StrategyAction::ExtremeCashOut;
  }
  return ResolveThresholdGuessAction(*context);
}

int ExtremeStrategyDecider::ResolveCashoutTarget(ExtremeStrategyType strategyType, const PlantV3ConfigData& config) {
  const ExtremeProtocolConfig& rules = config.protocols.extreme;
  int target = rules.maxRounds;
  switch (strategyType) {
    case ExtremeStrategyType::Cashout2:
      target = 2;
      break;
    case ExtremeStrategyType::Cashout3:
      target = 3;
      break;
    case ExtremeStrategyType::Cashout4:
      target = 4;
      break;
    case ExtremeStrategyType::Cashout5:
      return NeverCashOut;
    default:
      break;
  }
  // The minimum is applied last and wins if the limits conflict. With maxRounds 3 and
  // cashoutMinRounds 2, Cashout4 becomes 3; with a minimum of 4 it would become 4.
  return std::max(std::min(target, rules.maxRounds), rules.cashoutMinRounds);
}

PlantV3StrategyAction ExtremeStrategyDecider::ResolveThresholdGuessAction(const ExtremeStrategyContext& context) {
  return PlantV3Calculator::GetCardOrderValue(context.CurrentRank) > MiddleOrderValue
             ? PlantV3StrategyAction::GuessLower
             : PlantV3StrategyAction::GuessHigher;
}

PlantV3StrategyAction ExtremeStrategyDecider::ResolveSmartGuessAction(const ExtremeStrategyContext& context,
                                                                      const PlantV3ConfigData& config) {
  const ExtremeProtocolConfig& rules = config.protocols.extreme;
  const int current = PlantV3Calculator::GetCardOrderValue(context.CurrentRank);
  const int nextRound = context.CurrentRound + 1;
  // The bonus counts only if the guess would complete the last round: with maxRounds 5, that is
  // when CurrentRound is 4.
  const float perfectBonus = nextRound >= rules.maxRounds ? rules.perfectClearBonus : 0;
  const float win =
      ExtremeProtocol::GetStageBonus(config, nextRound) + ResolveNextMultiplier(context, config) + perfectBonus;
  float higher = 0;
  float lower = 0;
  for (int rank = PlantV3Card::Ace; rank <= PlantV3Card::King; ++rank) {
    const int value = PlantV3Calculator::GetCardOrderValue(rank);
    // Each rank weighs the same, and a rank equal to the current one wins for both guesses. With a
    // multiplier of 2, a win worth 5, four ranks below and eight above, higher sums 4 * 2 + 9 * 5
    // = 53 and lower 8 * 2 + 5 * 5 = 41. A tie goes to higher.
    higher += value < current ? context.CurrentMultiplier : win;
    lower += value > current ? context.CurrentMultiplier : win;
  }
  return higher >= lower ? PlantV3StrategyAction::GuessHigher : PlantV3StrategyAction::GuessLower;
}

float ExtremeStrategyDecider::ResolveNextMultiplier(const ExtremeStrategyContext& context,
                                                    const PlantV3ConfigData& config) {
  return config.protocols.extreme.stepMultiplier * context.CurrentMultiplier;
}

}  // namespace sprout
