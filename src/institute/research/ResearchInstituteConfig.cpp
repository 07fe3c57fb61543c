/*
 * Picks the hybrid chance for a level from rules in any order: with the defaults, level 6 takes
 * the level 5 rule's 30 percent, so 0.3.
 */
#include "institute/research/ResearchInstituteConfig.h"

#include <algorithm>

namespace sprout {

float ResearchInstituteConfig::GetHybridProbability01(int researchLevel) const {
  const HybridProbabilityRule* chosen = nullptr;
  for (const HybridProbabilityRule& rule : HybridProbabilityRules) {
    if (rule.RequiredLevel > researchLevel) continue;
    if (!chosen || rule.RequiredLevel >= chosen->RequiredLevel) chosen = &rule;
  }
  return chosen ? std::clamp(chosen->ProbabilityPercent / 100, 0.0f, 1.0f) : 0;
}

}  // namespace sprout
