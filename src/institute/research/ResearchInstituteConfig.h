#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/fields/Fields.h"

namespace sprout {

// A seed that the institute hands out on reaching a level.
struct SeedUnlockRule {
  int RequiredLevel = 0;
  int SeedId = 0;

  FIELDS(SeedUnlockRule, RequiredLevel, SeedId)
};

// How often a drawn seed is a hybrid, from a level on.
struct HybridProbabilityRule {
  int RequiredLevel = 0;
  float ProbabilityPercent = 0;

  FIELDS(HybridProbabilityRule, RequiredLevel, ProbabilityPercent)
};

// The institute's levels, its daily reports, the decay of a busy day's experience, and what each level hands out.
class ResearchInstituteConfig : public Asset {
 public:
  // From the rule of the highest level reached, the later of two equal ones; 0 before the first.
  float GetHybridProbability01(int researchLevel) const;

  int BASE_K = 10;
  int LEVEL_CAP = 30;
  int DAILY_REPORT_EXP = 25;
  int EVENING_REPORT_INTERVAL_HOURS = 6;
  // A day's submissions after this many earn FIRST_DECREASE_EXP of their experience, after the second count less.
  int FIRST_DECREASE_COUNT = 75;
  float FIRST_DECREASE_EXP = 0.3f;
  int SECOND_DECREASE_COUNT = 225;
  float SECOND_DECREASE_EXP = 0.1f;
  std::vector<SeedUnlockRule> SeedUnlockRules;
  int HybridUnlockLevel = 3;
  std::string HybridUnlockStoryTag = "Unlock_zaojiao";
  std::vector<HybridProbabilityRule> HybridProbabilityRules{{3, 10}, {5, 30}, {8, 50}};

  FIELDS(ResearchInstituteConfig, BASE_K, LEVEL_CAP, DAILY_REPORT_EXP, EVENING_REPORT_INTERVAL_HOURS,
         FIRST_DECREASE_COUNT, FIRST_DECREASE_EXP, SECOND_DECREASE_COUNT, SECOND_DECREASE_EXP, SeedUnlockRules,
         HybridUnlockLevel, HybridUnlockStoryTag, HybridProbabilityRules)
};

}  // namespace sprout
