/*
 * Looks up balance values by rank, suit text or trait, and repairs a whole config in place.
 * EnsureDefaults mends some numbers itself and leaves protocols, progression and skills to their
 * own repair methods.
 */
#include "cultivation/engine/config/PlantV3ConfigData.h"

#include <algorithm>

#include "cultivation/engine/config/Repairs.h"
#include "cultivation/engine/config/RowValues.h"
#include "cultivation/engine/rules/PlantV3EnumUtility.h"

namespace sprout {

float PriceMultiplierConfig::GetValue(PlantV3Rank rank) const {
  return ValueOfRank(*this, rank);
}

std::optional<CardSuit> GrowthExtraOption::TryGetSuit() const {
  return PlantV3EnumUtility::ParseSuit(suit);
}

// Any value other than the three named traits gets the weight of none.
int TraitWeightsConfig::GetValue(TraitType trait) const {
  if (trait == TraitType::Natural) return natural;
  if (trait == TraitType::Precision) return precision;
  return trait == TraitType::Extreme ? extreme : none;
}

void PlantV3ConfigData::EnsureDefaults() {
  RepairIfNotPositive(p1.cardCountMin, Phase1Config().cardCountMin);
  // The minimum has to be repaired first, because the maximum is raised to it: 0 and 2 in the file
  // become 3 and 3.
  p1.cardCountMax = std::max(p1.cardCountMax, p1.cardCountMin);
  RepairIfEmpty(p2.multipliers, {1});
  protocols.EnsureDefaults();
  RepairIfNotPositive(simulation.defaultRuns, SimulationConfig().defaultRuns);
  RepairIfNotPositive(simulation.naturalDecisionSamples, SimulationConfig().naturalDecisionSamples);
  progression.EnsureDefaults();
  skillSystem.EnsureDefaults();
}

PlantV3ConfigData PlantV3ConfigData::Clone() const {
  PlantV3ConfigData copy = *this;
  copy.EnsureDefaults();
  return copy;
}

}  // namespace sprout
