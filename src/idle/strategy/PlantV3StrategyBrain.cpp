/*
 * Routes a run to the code that can decide its next move. A mature run with no protocol gets an
 * entry action from the selector's answer; a run inside an unfinished protocol is read into that
 * protocol's own context, which goes to the matching decider with its strategy from the set. Every
 * other state falls through to None, and nothing is kept between calls.
 */
#include "idle/strategy/PlantV3StrategyBrain.h"

#include "idle/strategy/ExtremeStrategyDecider.h"
#include "idle/strategy/NaturalStrategyDecider.h"
#include "idle/strategy/PlantV3ProtocolSelector.h"
#include "idle/strategy/PrecisionStrategyDecider.h"

namespace sprout {
namespace {

// Added to a protocol's numeric value to reach its entry action, so the values of both enums must
// keep this distance for all three protocols.
constexpr int EntryActionOffset = 9;

}  // namespace

PlantV3StrategyAction PlantV3StrategyBrain::DecideNextAction(const PlantV3RunData* runData,
                                                             const PlantV3ConfigData* config,
                                                             const PlantV3StrategySet& strategySet) {
  if (!runData || !config) return PlantV3StrategyAction::None;
  // All three conditions are needed: once a protocol is selected, the choice of entry is over and
  // the checks below take charge. If nothing is unlocked, the selector answers None and so does
  // ResolveEntryAction.
  if (runData->CurrentPhase == PlantV3Phase::Maturity && runData->HasPhase2Completed() &&
      runData->SelectedProtocol == ProtocolType::None) {
    return ResolveEntryAction(PlantV3ProtocolSelector::ResolveProtocol(runData));
  }
  if (runData->CurrentPhase != PlantV3Phase::Protocol) return PlantV3StrategyAction::None;
  if (runData->SelectedProtocol == ProtocolType::None || !runData->ProtocolResult ||
      runData->ProtocolResult->Finished) {
    return PlantV3StrategyAction::None;
  }
  switch (runData->SelectedProtocol) {
    case ProtocolType::Extreme: {
      // The decider gets a pointer into this local optional, which is valid only until the call
      // returns.
      const auto context = ExtremeStrategyContext::TryCreate(runData, config);
      if (!context) return PlantV3StrategyAction::None;
      return ExtremeStrategyDecider::DecideNextAction(&*context, strategySet.Extreme, config);
    }
    case ProtocolType::Precision: {
      const auto context = PrecisionStrategyContext::TryCreate(runData);
      if (!context) return PlantV3StrategyAction::None;
      return PrecisionStrategyDecider::DecideNextAction(&*context, strategySet.Precision, config);
    }
    case ProtocolType::Natural: {
      const auto context = NaturalStrategyContext::TryCreate(runData, config);
      if (!context) return PlantV3StrategyAction::None;
      return NaturalStrategyDecider::DecideNextAction(&*context, strategySet.Natural, config);
    }
    default:
      return PlantV3StrategyAction::None;
  }
}

PlantV3StrategyAction PlantV3StrategyBrain::ResolveEntryAction(ProtocolType protocol) {
  switch (protocol) {
    case ProtocolType::Natural:
    case ProtocolType::Precision:
    case ProtocolType::Extreme:
      // The case labels let only the three playable protocols reach the cast, so None or an
      // unknown value can't turn into an unrelated action.
      return PlantV3StrategyAction(int(protocol) + EntryActionOffset);
    default:
      return PlantV3StrategyAction::None;
  }
}

}  // namespace sprout
