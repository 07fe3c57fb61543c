/*
 * Settles on a protocol in order of claim: the one the run has already selected, then the one
 * matching its trait if that is unlocked, then a seeded pick among the unlocked ones. Nothing is
 * stored here, so the seeded pick repeats only while both the seed and the set of unlocked
 * protocols stay the same.
 */
#include "idle/strategy/PlantV3ProtocolSelector.h"

#include "cultivation/engine/progression/PlantV3ProtocolUnlockState.h"
#include "idle/strategy/PlantV3StrategyRandomUtility.h"

namespace sprout {
namespace {

constexpr std::string_view SelectSalt = "ProtocolSelect";

ProtocolType ProtocolOfTrait(TraitType trait) {
  switch (trait) {
    case TraitType::Natural:
      return ProtocolType::Natural;
    case TraitType::Precision:
      return ProtocolType::Precision;
    case TraitType::Extreme:
      return ProtocolType::Extreme;
    default:
      return ProtocolType::None;
  }
}

}  // namespace

ProtocolType PlantV3ProtocolSelector::ResolveProtocol(const PlantV3RunData* runData) {
  if (!runData) return ProtocolType::None;
  // Returned without an unlock test, so a run that has its protocol keeps it.
  if (runData->SelectedProtocol != ProtocolType::None) return runData->SelectedProtocol;
  const ProtocolType traitProtocol = ProtocolOfTrait(runData->Trait);
  if (traitProtocol == ProtocolType::None) return ResolveStableRandomUnlockedProtocol(runData->StableSeed);
  return ResolveTraitOrUnlockedRandomProtocol(traitProtocol, runData->StableSeed);
}

ProtocolType PlantV3ProtocolSelector::ResolveTraitOrUnlockedRandomProtocol(ProtocolType traitProtocol, int stableSeed) {
  if (traitProtocol != ProtocolType::None && PlantV3ProtocolUnlockState::IsUnlocked(traitProtocol)) {
    return traitProtocol;
  }
  return ResolveStableRandomUnlockedProtocol(stableSeed);
}

ProtocolType PlantV3ProtocolSelector::ResolveStableRandomUnlockedProtocol(int stableSeed) {
  int unlocked = 0;
  for (const ProtocolType protocol : s_ProtocolOrder) {
    unlocked += PlantV3ProtocolUnlockState::IsUnlocked(protocol);
  }
  if (unlocked == 0) return ProtocolType::None;
  // CombineSeed is never negative, so the remainder lies between 0 and unlocked - 1, and the test
  // above keeps the divisor from being zero. The loop counts down over unlocked protocols only:
  // with Natural and Extreme unlocked and position 1, Natural lowers it to 0, Precision is skipped
  // and Extreme is returned.
  int position = PlantV3StrategyRandomUtility::CombineSeed(stableSeed, SelectSalt, 0) % unlocked;
  for (const ProtocolType protocol : s_ProtocolOrder) {
    if (!PlantV3ProtocolUnlockState::IsUnlocked(protocol)) continue;
    if (position-- == 0) return protocol;
  }
  return ProtocolType::None;
}

}  // namespace sprout
