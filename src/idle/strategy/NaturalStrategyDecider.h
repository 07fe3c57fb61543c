#pragma once

#include <array>
#include <optional>
#include <vector>

#include "cultivation/engine/config/PlantV3ConfigData.h"
#include "cultivation/engine/records/PlantV3RunData.h"
#include "engine/system/Random.h"
#include "idle/PlantV3StrategyAction.h"
#include "idle/strategy/PlantV3StrategySet.h"

namespace sprout {

// What the robot reads of a Natural protocol in play. Only face-up cards are ever looked at.
struct NaturalStrategyContext {
  // Empty unless the run is in an unfinished Natural protocol.
  static std::optional<NaturalStrategyContext> TryCreate(const PlantV3RunData* runData,
                                                         const PlantV3ConfigData* config);

  int PeekCount = 0;
  bool CanPeekLeft = false;
  bool CanPeekRight = false;
  int StableSeed = 0;
  int SimulationSamples = 0;
  std::vector<PlantV3Card> LeftCards;
  std::vector<PlantV3Card> RightCards;
};

// One card position of a hand, as far as the robot knows it.
struct ObservedCard {
  bool Known = false;
  int BaccaratValue = 0;
};

using ObservedHand = std::array<ObservedCard, 3>;
// The nine-point values of a hand's three positions, once every hidden card has been given one.
using HandValues = std::array<int, 3>;

struct NaturalObservedState {
  int PeekCount = 0;
  bool CanPeekLeft = false;
  bool CanPeekRight = false;
  int StableSeed = 0;
  int SimulationSamples = 0;
  ObservedHand Left;
  ObservedHand Right;
};

struct NaturalHandSample {
  int TwoCardTotal = 0;
  int Total = 0;
  bool Natural = false;
  bool UsedThird = false;
};

// Which hands to look at before predicting: none, one side, or two looks.
struct NaturalPeekPlanCandidate {
  ProtocolSide FirstPeekSide = ProtocolSide::None;
  ProtocolSide SecondPeekSide = ProtocolSide::None;
  int PeekStepCount = 0;
};

// The samples of a plan that ended on the same observation.
struct NaturalPlanBucketAccumulator {
  int SampleCount = 0;
  double LeftTotal = 0;
  double EqualTotal = 0;
  double RightTotal = 0;
};

struct NaturalPlanValue {
  NaturalPrediction Prediction = NaturalPrediction::Left;
  double Value = 0;
};

// Chooses the robot's next move in the Natural protocol. Smart samples the hidden cards from seeds of the run's own,
// so the same table always gets the same move, and values every outcome by its own reading of the payouts.
class NaturalStrategyDecider {
 public:
  static constexpr int MaxPeekCount = 2;
  static constexpr float ValueTieEpsilon = 0.0001f;
  static constexpr int MinimumSamples = 16;

  // A look or a prediction; None when the context or the configuration is missing.
  static PlantV3StrategyAction DecideNextAction(const NaturalStrategyContext* context, NaturalStrategyType strategyType,
                                                const PlantV3ConfigData* config);

  static NaturalObservedState BuildObservedState(const NaturalStrategyContext& context);
  static bool CanPeek(const NaturalObservedState& state, ProtocolSide side);
  static std::vector<NaturalPeekPlanCandidate> BuildPeekPlanCandidates(const NaturalObservedState& state);
  static NaturalPlanValue EvaluatePeekPlan(const NaturalObservedState& state, const NaturalPeekPlanCandidate& candidate,
                                           const PlantV3ConfigData& config);
  static PlantV3StrategyAction ResolveSmartAction(const NaturalObservedState& state, const PlantV3ConfigData& config);
  static PlantV3StrategyAction ResolveBestPredictionAction(const NaturalObservedState& state,
                                                           const PlantV3ConfigData& config);
  static PlantV3StrategyAction ResolvePredictionToAction(NaturalPrediction prediction);
  static int ResolveSampleCount(const NaturalObservedState& state);
  static int BuildStateSignature(const NaturalObservedState& state);
  static int BuildCardSignature(const ObservedHand& cards);
  static bool TryApplyPeek(NaturalObservedState& state, ProtocolSide side, const HandValues& left,
                           const HandValues& right);
  static void ApplyPeekPlan(NaturalObservedState& state, const NaturalPeekPlanCandidate& candidate,
                            const HandValues& left, const HandValues& right);
  static NaturalHandSample EvaluateHand(const HandValues& values);
  static NaturalPrediction ResolveOutcome(const NaturalHandSample& left, const NaturalHandSample& right);
  static float ResolvePredictionMultiplier(const PlantV3ConfigData& config, int peekCount, NaturalPrediction prediction,
                                           const HandValues& left, const HandValues& right);
  static float GetBlindBonus(const PlantV3ConfigData& config, int peekCount);
  static float ResolveNaturalTagBonus(const PlantV3ConfigData& config, int peekCount, NaturalPrediction outcome,
                                      const NaturalHandSample& left, const NaturalHandSample& right);
  static NaturalPrediction ResolveBestPredictionFromAverages(double left, double equal, double right);

 private:
  static ObservedHand FillObservedCards(const std::vector<PlantV3Card>& cards);
  static ObservedHand CloneObservedCards(const ObservedHand& cards) { return cards; }
  // A copy of the observation, as it would stand after the plan's looks at these sampled hands.
  static NaturalObservedState CreateSampledObservedState(const NaturalObservedState& state,
                                                         const NaturalPeekPlanCandidate& candidate,
                                                         const HandValues& left, const HandValues& right);
  // 0 for a card still hidden.
  static int GetCardValue(const ObservedCard& card) { return card.Known ? card.BaccaratValue : 0; }
  static HandValues SampleCompleteHand(const ObservedHand& cards, RandomStream& random);
  static int SampleBaccaratValue(RandomStream& random);
  static ObservedHand& GetSideCards(NaturalObservedState& state, ProtocolSide side);
  static bool UsesThirdCard(const ObservedHand& cards);
  static bool CanPeekSideFlag(const NaturalObservedState& state, ProtocolSide side);
};

}  // namespace sprout
