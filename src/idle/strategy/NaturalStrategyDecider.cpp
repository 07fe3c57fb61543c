/*
 * Chooses between peeking at a card and predicting Left, Equal or Right in a Natural protocol, by
 * simulating the hidden cards. The run is copied into a context and then into an observed state in
 * which closed cards have no value, so the choice rests on open cards only. Each peek plan is
 * scored by completing both hands many times, grouping the samples by what the robot would then
 * see, and taking the best prediction within each group. The random streams are seeded from the
 * state itself, so the same state leads to the same decision. Only one action is returned per
 * call; a plan's later steps are worked out again from the new state.
 */
#include "idle/strategy/NaturalStrategyDecider.h"

#include <algorithm>
#include <limits>

#include "cultivation/engine/rules/PlantV3Calculator.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/fields/TypeOf.h"
#include "idle/strategy/PlantV3StrategyRandomUtility.h"

namespace sprout {
namespace {

constexpr int TotalBase = 10;
// A two-card total is at most 9, so this makes 8 and 9 naturals.
constexpr int NaturalFrom = 8;
// A hand whose first two cards total this or more stands on them.
constexpr int StandsFrom = 6;
constexpr int ThreeCardNine = 9;
constexpr int CardSignatureStart = 17;
// Serves twice: it multiplies the left hand's hash in BuildStateSignature and is added to a known
// card's value in BuildCardSignature.
constexpr int32_t SignatureFactor = 31;
// This is 31 * 31, so one step with it equals two hash steps of 31.
constexpr int32_t CardSignatureFactor = 961;
constexpr int32_t HiddenSignature = -1;

// Only the last digit counts: 7 and 8 make 15, which is a total of 5.
int TwoCardTotal(int first, int second) {
  return (first + second) % TotalBase;
}

// One bucket for each observation that a plan can end on, in the order they first came.
class PlanBuckets {
 public:
  // Finds the bucket by a linear search and adds an empty one if there is none. The reference
  // points into a vector, so it holds only until the next call that adds a bucket;
  // EvaluatePeekPlan finishes with it within one sample.
  NaturalPlanBucketAccumulator& At(int signature) {
    for (auto& [key, bucket] : _buckets) {
      if (key == signature) return bucket;
    }
    return _buckets.emplace_back(signature, NaturalPlanBucketAccumulator{}).second;
  }
  const auto& All() const { return _buckets; }

 private:
  std::vector<std::pair<int, NaturalPlanBucketAccumulator>> _buckets;
};

}  // namespace

// Gives a context only for an unfinished Natural protocol in its protocol phase. The cards are
// cloned, so the context does not refer back to the run's hands.
std::optional<NaturalStrategyContext> NaturalStrategyContext::TryCreate(const PlantV3RunData* runData,
                                                                        const PlantV3ConfigData* config) {
  if (!runData || !config || runData->CurrentPhase != PlantV3Phase::Protocol ||
      runData->SelectedProtocol != ProtocolType::Natural) {
    return std::nullopt;
  }
  const ProtocolResult* result = runData->ProtocolResult.get();
  if (!result || result->Finished) return std::nullopt;
  NaturalStrategyContext context;
  context.PeekCount = result->PeekCount;
  context.CanPeekLeft = result->CanPeekLeft;
  context.CanPeekRight = result->CanPeekRight;
  context.StableSeed = runData->StableSeed;
  context.SimulationSamples = config->simulation.naturalDecisionSamples;
  for (const PlantV3Card& card : result->LeftCards) {
    context.LeftCards.push_back(*card.CloneCard());
  }
  for (const PlantV3Card& card : result->RightCards) {
    context.RightCards.push_back(*card.CloneCard());
  }
  return context;
}

PlantV3StrategyAction NaturalStrategyDecider::DecideNextAction(const NaturalStrategyContext* context,
                                                               NaturalStrategyType strategyType,
                                                               const PlantV3ConfigData* config) {
  if (!context || !config) return PlantV3StrategyAction::None;
  const NaturalObservedState state = BuildObservedState(*context);
  switch (strategyType) {
    case NaturalStrategyType::BlindEqual:
      return PlantV3StrategyAction::PredictEqual;
    case NaturalStrategyType::BlindBest:
      return ResolveBestPredictionAction(state, *config);
    case NaturalStrategyType::SeenBest:
      // SeenBest spends at most one peek, on the left. Once PeekCount is 1, or if the left cannot
      // be peeked, it predicts from what is open.
      if (state.PeekCount == 0 && CanPeek(state, ProtocolSide::Left)) return PlantV3StrategyAction::InspectLeft;
      return ResolveBestPredictionAction(state, *config);
    default:
      return ResolveSmartAction(state, *config);
  }
}

NaturalObservedState NaturalStrategyDecider::BuildObservedState(const NaturalStrategyContext& context) {
  NaturalObservedState state;
  state.PeekCount = context.PeekCount;
  state.CanPeekLeft = context.CanPeekLeft;
  state.CanPeekRight = context.CanPeekRight;
  state.StableSeed = context.StableSeed;
  state.SimulationSamples = context.SimulationSamples;
  state.Left = FillObservedCards(context.LeftCards);
  state.Right = FillObservedCards(context.RightCards);
  return state;
}

ObservedHand NaturalStrategyDecider::FillObservedCards(const std::vector<PlantV3Card>& cards) {
  ObservedHand hand;
  for (size_t index = 0; index < hand.size() && index < cards.size(); ++index) {
    // A closed card stays unknown and its value is not copied, which keeps the simulation from
    // using what the player could not see.
    if (!cards[index].IsOpen()) continue;
    hand[index].Known = true;
    hand[index].BaccaratValue = cards[index].BaccaratValue;
  }
  return hand;
}

// A side opens its second card first. The third can follow only if it is still hidden and the
// first two total less than 6: 2 and 3 allow it, 4 and 2 do not. The second card has to be known
// before UsesThirdCard is asked, as the total depends on it.
bool NaturalStrategyDecider::CanPeek(const NaturalObservedState& state, ProtocolSide side) {
  if (state.PeekCount >= MaxPeekCount || !CanPeekSideFlag(state, side)) return false;
  const ObservedHand& hand = side == ProtocolSide::Left ? state.Left : state.Right;
  if (!hand[1].Known) return true;
  return !hand[2].Known && UsesThirdCard(hand);
}

// Lists predicting at once first and the longer plans after it. ResolveSmartAction keeps the
// earlier plan on a tie, so this order favours fewer peeks, and the list is never empty.
std::vector<NaturalPeekPlanCandidate> NaturalStrategyDecider::BuildPeekPlanCandidates(
    const NaturalObservedState& state) {
  const bool left = CanPeek(state, ProtocolSide::Left);
  const bool right = CanPeek(state, ProtocolSide::Right);
  std::vector<NaturalPeekPlanCandidate> candidates{{ProtocolSide::None, ProtocolSide::None, 0}};
  if (left) candidates.push_back({ProtocolSide::Left, ProtocolSide::None, 1});
  if (right) candidates.push_back({ProtocolSide::Right, ProtocolSide::None, 1});
  if (state.PeekCount == 0) {
    // Right then Left has no entry of its own, because the two hands are independent and either
    // order opens the same cards.
    if (left && right) candidates.push_back({ProtocolSide::Left, ProtocolSide::Right, 2});
    if (left) candidates.push_back({ProtocolSide::Left, ProtocolSide::Left, 2});
    if (right) candidates.push_back({ProtocolSide::Right, ProtocolSide::Right, 2});
  }
  return candidates;
}

PlantV3StrategyAction NaturalStrategyDecider::ResolveSmartAction(const NaturalObservedState& state,
                                                                 const PlantV3ConfigData& config) {
  double bestValue = std::numeric_limits<float>::lowest();
  NaturalPeekPlanCandidate bestPlan;
  NaturalPrediction bestPrediction = NaturalPrediction::Left;
  for (const NaturalPeekPlanCandidate& candidate : BuildPeekPlanCandidates(state)) {
    const NaturalPlanValue plan = EvaluatePeekPlan(state, candidate, config);
    // A later plan has to be better by more than ValueTieEpsilon, so rounding noise cannot talk
    // the robot into a peek.
    if (plan.Value <= bestValue + ValueTieEpsilon) continue;
    bestValue = plan.Value;
    bestPlan = candidate;
    bestPrediction = plan.Prediction;
  }
  // EvaluatePeekPlan sets a prediction only for the plan without peeks, so bestPrediction is read
  // only here. For the others just the first step is returned.
  if (bestPlan.PeekStepCount == 0) return ResolvePredictionToAction(bestPrediction);
  return bestPlan.FirstPeekSide == ProtocolSide::Right ? PlantV3StrategyAction::InspectRight
                                                       : PlantV3StrategyAction::InspectLeft;
}

PlantV3StrategyAction NaturalStrategyDecider::ResolveBestPredictionAction(const NaturalObservedState& state,
                                                                          const PlantV3ConfigData& config) {
  // Relies on a default candidate having no peek steps; with any, EvaluatePeekPlan would leave the
  // prediction at its default.
  const NaturalPeekPlanCandidate predictNow;
  return ResolvePredictionToAction(EvaluatePeekPlan(state, predictNow, config).Prediction);
}

PlantV3StrategyAction NaturalStrategyDecider::ResolvePredictionToAction(NaturalPrediction prediction) {
  switch (prediction) {
    case NaturalPrediction::Equal:
      return PlantV3StrategyAction::PredictEqual;
    case NaturalPrediction::Right:
      return PlantV3StrategyAction::PredictRight;
    default:
      return PlantV3StrategyAction::PredictLeft;
  }
}

// Estimates what a plan pays on average if the robot predicts as well as it can after the peeks.
// The best prediction is chosen per bucket, not per sample, because samples in one bucket look
// alike to the robot and it could not tell them apart. With 60 samples in a bucket whose best
// average is 2.0 and 40 in one of 1.5, the value is (120 + 60) / 100 = 1.8.
NaturalPlanValue NaturalStrategyDecider::EvaluatePeekPlan(const NaturalObservedState& state,
                                                          const NaturalPeekPlanCandidate& candidate,
                                                          const PlantV3ConfigData& config) {
  const int samples = ResolveSampleCount(state);
  const int baseSignature = BuildStateSignature(state);
  // The salt names the plan, so different plans draw from differently seeded streams.
  const std::string salt = FormatText("NaturalPlan-{0}-{1}-{2}", EnumName(candidate.FirstPeekSide),
                                      EnumName(candidate.SecondPeekSide), candidate.PeekStepCount);
  PlanBuckets buckets;
  for (int sample = 0; sample < samples; ++sample) {
    // Each sample gets its own stream. The addition wraps because the signature may lie anywhere
    // in the int range, where a plain signed sum could overflow, which is undefined.
    RandomStream random =
        PlantV3StrategyRandomUtility::CreateRandom(state.StableSeed, salt, WrappingAdd(sample, baseSignature));
    const HandValues left = SampleCompleteHand(state.Left, random);
    const HandValues right = SampleCompleteHand(state.Right, random);
    const NaturalObservedState seen = CreateSampledObservedState(state, candidate, left, right);
    // The bucket is keyed by the state after the peeks, so samples that differ only in cards still
    // hidden fall together.
    NaturalPlanBucketAccumulator& bucket = buckets.At(BuildStateSignature(seen));
    ++bucket.SampleCount;
    bucket.LeftTotal += ResolvePredictionMultiplier(config, seen.PeekCount, NaturalPrediction::Left, left, right);
    bucket.EqualTotal += ResolvePredictionMultiplier(config, seen.PeekCount, NaturalPrediction::Equal, left, right);
    bucket.RightTotal += ResolvePredictionMultiplier(config, seen.PeekCount, NaturalPrediction::Right, left, right);
  }
  NaturalPlanValue plan;
  double value = 0;
  bool first = true;
  for (const auto& [signature, bucket] : buckets.All()) {
    const double count = bucket.SampleCount;
    const double left = bucket.LeftTotal / count;
    const double equal = bucket.EqualTotal / count;
    const double right = bucket.RightTotal / count;
    const NaturalPrediction best = ResolveBestPredictionFromAverages(left, equal, right);
    const double bestAverage = best == NaturalPrediction::Left    ? left
                               : best == NaturalPrediction::Equal ? equal
                                                                  : right;
    value += bestAverage * count;
    // Without peeks every sample shows the same state, so there is a single bucket and its best
    // prediction is the plan's.
    if (first && candidate.PeekStepCount == 0) plan.Prediction = best;
    first = false;
  }
  plan.Value = value / samples;
  return plan;
}

// Near ties go to Left, then Equal, then Right, as each later one must beat the best so far by
// more than the epsilon.
NaturalPrediction NaturalStrategyDecider::ResolveBestPredictionFromAverages(double left, double equal, double right) {
  NaturalPrediction prediction = NaturalPrediction::Left;
  double best = left;
  if (equal > best + ValueTieEpsilon) {
    prediction = NaturalPrediction::Equal;
    best = equal;
  }
  if (right > best + ValueTieEpsilon) prediction = NaturalPrediction::Right;
  return prediction;
}

// EvaluatePeekPlan divides by this count, so MinimumSamples has to stay above zero; a configured 0
// then still gives a usable average.
int NaturalStrategyDecider::ResolveSampleCount(const NaturalObservedState& state) {
  return std::max(MinimumSamples, state.SimulationSamples);
}

// Hashes the cards in order, so the same values in other places give another number. A known 8
// adds 31 + 8 = 39 and a hidden card adds -1: after a first card of 8 the hash is 17 * 961 + 39 =
// 16376. The arithmetic wraps on overflow.
int NaturalStrategyDecider::BuildCardSignature(const ObservedHand& cards) {
  int32_t hash = CardSignatureStart;
  for (const ObservedCard& card : cards) {
    const int32_t part = card.Known ? WrappingAdd(SignatureFactor, card.BaccaratValue) : HiddenSignature;
    hash = WrappingAdd(WrappingMultiply(hash, CardSignatureFactor), part);
  }
  return hash;
}

// Covers the peek count and both hands, with a different factor for each, so swapping the hands
// normally changes the result. It serves both as bucket key and as part of the random seed.
int NaturalStrategyDecider::BuildStateSignature(const NaturalObservedState& state) {
  const int32_t peeks = WrappingMultiply(state.PeekCount, CardSignatureFactor);
  const int32_t left = WrappingMultiply(BuildCardSignature(state.Left), SignatureFactor);
  return WrappingAdd(WrappingAdd(peeks, left), BuildCardSignature(state.Right));
}

// Keeps the known cards and draws the hidden ones, the third included even when the hand will
// stand; EvaluateHand then ignores it.
HandValues NaturalStrategyDecider::SampleCompleteHand(const ObservedHand& cards, RandomStream& random) {
  HandValues values{};
  for (size_t index = 0; index < cards.size(); ++index) {
    values[index] = cards[index].Known ? GetCardValue(cards[index]) : SampleBaccaratValue(random);
  }
  return values;
}

// Draws a rank and converts it, so a value shared by several ranks comes up as often as those
// ranks together. Cards already seen are not taken out of the draw.
int NaturalStrategyDecider::SampleBaccaratValue(RandomStream& random) {
  return PlantV3Calculator::GetBaccaratValue(random.Range(PlantV3Card::Ace, PlantV3Card::King + 1));
}

ObservedHand& NaturalStrategyDecider::GetSideCards(NaturalObservedState& state, ProtocolSide side) {
  return side == ProtocolSide::Left ? state.Left : state.Right;
}

bool NaturalStrategyDecider::UsesThirdCard(const ObservedHand& cards) {
  return TwoCardTotal(GetCardValue(cards[0]), GetCardValue(cards[1])) < StandsFrom;
}

NaturalObservedState NaturalStrategyDecider::CreateSampledObservedState(const NaturalObservedState& state,
                                                                        const NaturalPeekPlanCandidate& candidate,
                                                                        const HandValues& left,
                                                                        const HandValues& right) {
  // Works on a copy, because EvaluatePeekPlan starts every sample from the same state.
  NaturalObservedState sampled = state;
  sampled.Left = CloneObservedCards(state.Left);
  sampled.Right = CloneObservedCards(state.Right);
  ApplyPeekPlan(sampled, candidate, left, right);
  return sampled;
}

bool NaturalStrategyDecider::CanPeekSideFlag(const NaturalObservedState& state, ProtocolSide side) {
  if (side == ProtocolSide::Left) return state.CanPeekLeft;
  return side == ProtocolSide::Right && state.CanPeekRight;
}

// Plays one peek on a sampled hand by the card order of CanPeek, but with the sampled values.
// After 4 and 5, a total of 9, a second peek at that side opens nothing and returns false; after 2
// and 3 it opens the third card.
bool NaturalStrategyDecider::TryApplyPeek(NaturalObservedState& state, ProtocolSide side, const HandValues& left,
                                          const HandValues& right) {
  if (side == ProtocolSide::None || state.PeekCount >= MaxPeekCount) return false;
  ObservedHand& cards = GetSideCards(state, side);
  const HandValues& values = side == ProtocolSide::Left ? left : right;
  if (!cards[1].Known) {
    cards[1] = {true, values[1]};
  } else if (cards[2].Known || TwoCardTotal(values[0], values[1]) >= StandsFrom) {
    return false;
  } else {
    cards[2] = {true, values[2]};
  }
  // Counted only when a card was opened, so a step that could not be played adds nothing to the
  // peek count that the payout uses.
  ++state.PeekCount;
  return true;
}

void NaturalStrategyDecider::ApplyPeekPlan(NaturalObservedState& state, const NaturalPeekPlanCandidate& candidate,
                                           const HandValues& left, const HandValues& right) {
  if (candidate.PeekStepCount >= 1) TryApplyPeek(state, candidate.FirstPeekSide, left, right);
  if (candidate.PeekStepCount >= 2) TryApplyPeek(state, candidate.SecondPeekSide, left, right);
}

// Stands on a two-card total of 6 or more and otherwise adds the third value: 3 and 4 stay at 7,
// while 2, 3 and 9 make 14, which is 4. UsedThird is set only in the second case, and the tags
// depend on it.
NaturalHandSample NaturalStrategyDecider::EvaluateHand(const HandValues& values) {
  NaturalHandSample hand;
  hand.TwoCardTotal = TwoCardTotal(values[0], values[1]);
  hand.Natural = hand.TwoCardTotal >= NaturalFrom;
  if (hand.TwoCardTotal >= StandsFrom || hand.Natural) {
    hand.Total = hand.TwoCardTotal;
    return hand;
  }
  hand.Total = (hand.TwoCardTotal + values[2]) % TotalBase;
  hand.UsedThird = true;
  return hand;
}

NaturalPrediction NaturalStrategyDecider::ResolveOutcome(const NaturalHandSample& left,
                                                         const NaturalHandSample& right) {
  if (left.Total > right.Total) return NaturalPrediction::Left;
  return right.Total > left.Total ? NaturalPrediction::Right : NaturalPrediction::Equal;
}

float NaturalStrategyDecider::ResolvePredictionMultiplier(const PlantV3ConfigData& config, int peekCount,
                                                          NaturalPrediction prediction, const HandValues& left,
                                                          const HandValues& right) {
  const NaturalProtocolConfig& rules = config.protocols.natural;
  const NaturalHandSample leftHand = EvaluateHand(left);
  const NaturalHandSample rightHand = EvaluateHand(right);
  const NaturalPrediction outcome = ResolveOutcome(leftHand, rightHand);
  // A wrong prediction still pays this base, which grows with each peek. A negative setting counts
  // as zero.
  const float base = 1 + std::max(rules.peekEarnMultiplier, 0.0f) * float(peekCount);
  if (prediction != outcome) return base;
  const float tags = ResolveNaturalTagBonus(config, peekCount, outcome, leftHand, rightHand);
  const float payout = prediction == NaturalPrediction::Equal ? rules.seenEqualMultiplier : rules.seenSideMultiplier;
  // Peeks lower the payout of a correct prediction, but never below the base. With an earn rate of
  // 0.1, a penalty of 0.5, a payout of 2 and tags of 0.3, one peek gives 0.3 + 2 - 0.5 = 1.8
  // against a base of 1.1.
  const float value = tags + payout - std::max(rules.peekWinPenalty, 0.0f) * float(peekCount);
  return std::max(base, value);
}

// Each unused peek is worth half of tagBlind, so a tagBlind of 0.4 with one peek left gives 0.2.
// The clamp yields zero if the count exceeds the limit.
float NaturalStrategyDecider::GetBlindBonus(const PlantV3ConfigData& config, int peekCount) {
  return config.protocols.natural.tagBlind * float(std::clamp(MaxPeekCount - peekCount, 0, MaxPeekCount)) * 0.5f;
}

// Reached only for a correct prediction. A natural in either hand earns its tag whatever the
// outcome, while the comeback goes to the winning hand alone.
float NaturalStrategyDecider::ResolveNaturalTagBonus(const PlantV3ConfigData& config, int peekCount,
                                                     NaturalPrediction outcome, const NaturalHandSample& left,
                                                     const NaturalHandSample& right) {
  const NaturalProtocolConfig& rules = config.protocols.natural;
  std::vector<float> tags;
  if (const float blind = GetBlindBonus(config, peekCount); blind > 0) tags.push_back(blind);
  if (left.Natural || right.Natural) tags.push_back(rules.tagNatural);
  // A comeback is a hand that was behind on two cards and won on the final total: 2, 2 and 4 go
  // from 4 to 8 and pass a hand standing on 6.
  const bool leftComesBack = left.TwoCardTotal < right.TwoCardTotal && left.Total > right.Total;
  const bool rightComesBack = right.TwoCardTotal < left.TwoCardTotal && right.Total > left.Total;
  if ((outcome == NaturalPrediction::Left && leftComesBack) ||
      (outcome == NaturalPrediction::Right && rightComesBack)) {
    tags.push_back(rules.tagComeback);
  }
  const bool leftThreeCardNine = left.UsedThird && left.Total == ThreeCardNine;
  const bool rightThreeCardNine = right.UsedThird && right.Total == ThreeCardNine;
  if (outcome == NaturalPrediction::Left && leftThreeCardNine) tags.push_back(rules.tagThreeCardNine);
  if (outcome == NaturalPrediction::Right && rightThreeCardNine) tags.push_back(rules.tagThreeCardNine);
  if (outcome == NaturalPrediction::Equal) {
    // On an equal outcome the tag is added once, even when both hands reached nine with three
    // cards.
    if (leftThreeCardNine || rightThreeCardNine) tags.push_back(rules.tagThreeCardNine);
    if (left.UsedThird && right.UsedThird) tags.push_back(rules.tagDoubleDrawEqual);
  }
  float sum = 0;
  for (const float tag : tags) {
    // Each tag takes only the room left under tagCap. With a cap of 1 and tags of 0.4, 0.5 and
    // 0.3, the sum goes 0.4, 0.9 and then 1, the last tag giving just 0.1.
    const float room = rules.tagCap - sum;
    if (room <= 0) break;
    sum += std::min(tag, room);
  }
  return sum;
}

}  // namespace sprout
