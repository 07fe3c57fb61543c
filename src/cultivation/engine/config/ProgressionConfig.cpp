/*
 * Replaces progression settings that are empty, zero or negative with usable defaults, in place,
 * so that a second pass changes nothing.
 */
#include "cultivation/engine/config/ProgressionConfig.h"

#include <algorithm>

#include "cultivation/engine/config/Repairs.h"

namespace sprout {

void LabProgressionConfig::EnsureDefaults() {
  constexpr LabCardRangeConfig DefaultRange;
  RepairIfNotPositive(levelCap, DefaultRange.maxLevel);
  // Comes before the loop, so that a list filled in here goes through the same checks.
  RepairIfEmpty(cardRanges, {DefaultRange});
  for (LabCardRangeConfig& range : cardRanges) {
    RepairIfNotPositive(range.minLevel, DefaultRange.minLevel);
    // Needs the repaired minLevel: a range of 5 to 3 becomes 5 to 5, never an inverted one.
    range.maxLevel = std::max(range.maxLevel, range.minLevel);
    RepairIfNotPositive(range.minCards, DefaultRange.minCards);
    range.maxCards = std::max(range.maxCards, range.minCards);
  }
}

void ProgressionConfig::EnsureDefaults() {
  RepairIfEmpty(entryCostFactors, {1});
  RepairIfNotPositive(baseRewardPerRun.exp, 1);
  lab.EnsureDefaults();

  constexpr ExtremeModeCardCountConfig DefaultCounts;
  RepairIfNotPositive(extreme.modeCardCounts.standard, DefaultCounts.standard);
  RepairIfNotPositive(extreme.modeCardCounts.pressure5, DefaultCounts.pressure5);
  RepairIfNotPositive(extreme.modeCardCounts.pressure6, DefaultCounts.pressure6);
}

}  // namespace sprout
