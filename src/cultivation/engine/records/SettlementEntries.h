#pragma once

#include <string>

#include "cultivation/engine/records/PlantV3Enums.h"

namespace sprout {

// A reward for the settlement to show.
struct PlantV3RewardAnimEntry {
  PlantV3RewardCurrencyType CurrencyType = PlantV3RewardCurrencyType::ResearchPoint;
  int Amount = 0;
  // 0 when it belongs to no card.
  int SourceCardId = 0;
  std::string SourceSkillKey;
  bool IsCardBound = false;

  FIELDS(PlantV3RewardAnimEntry, CurrencyType, Amount, SourceCardId, SourceSkillKey, IsCardBound)
};

// How one card of the settlement was scored.
struct PlantV3SettlementCardResolveEntry {
  int SourceCardId = 0;
  int BasePoints = 0;
  float ResolvedPoints = 0;
  int AppliedPoints = 0;
  bool IsExtremeLv6Crit = false;
  float SkillValue = 0;
  std::string SkillText;
  std::string SourceSkillKey;

  FIELDS(PlantV3SettlementCardResolveEntry, SourceCardId, BasePoints, ResolvedPoints, AppliedPoints, IsExtremeLv6Crit,
         SkillValue, SkillText, SourceSkillKey)
};

// A skill's text, to be shown at a card or at the final score.
struct PlantV3SkillTextAnimEntry {
  std::string SourceSkillKey;
  int SourceCardId = 0;
  bool IsFinalScoreBound = false;
  std::string Text;
  float Scale = 1;

  FIELDS(PlantV3SkillTextAnimEntry, SourceSkillKey, SourceCardId, IsFinalScoreBound, Text, Scale)
};

}  // namespace sprout
