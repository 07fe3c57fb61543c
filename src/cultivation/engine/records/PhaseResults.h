#pragma once

#include <string>
#include <vector>

#include "cultivation/engine/records/PlantV3Card.h"
#include "cultivation/engine/records/PlantV3Data.h"

namespace sprout {

// The seedling draw. A new one counts as a success, so a run that has not drawn holds none.
struct Phase1Result {
  bool Success = true;
  std::string ErrorMessage;
  int Cost = 0;
  int CardCount = 0;
  std::vector<PlantV3Card> DrawnCards;
  // The stats after each card.
  std::vector<PlantV3Data> ResolvedSnapshots;
  PlantV3Data ResultData;

  FIELDS(Phase1Result, Success, ErrorMessage, Cost, CardCount, DrawnCards, ResolvedSnapshots, ResultData)
};

// The growth roulette. The same holds for it.
struct Phase2RouletteResult {
  bool Success = true;
  std::string ErrorMessage;
  int Cost = 0;
  float Multiplier = 1;
  std::string ExtraLabel;
  TraitType Trait = TraitType::None;
  std::string ProtocolChipId;
  std::string ProtocolChipName;
  std::string ProtocolChipIconPath;
  std::vector<PlantV3Card> ExtraCards;
  // The stats after each extra card.
  std::vector<PlantV3Data> ResolvedSnapshots;
  PlantV3Data ResultData;

  FIELDS(Phase2RouletteResult, Success, ErrorMessage, Cost, Multiplier, ExtraLabel, Trait, ProtocolChipId,
         ProtocolChipName, ProtocolChipIconPath, ExtraCards, ResolvedSnapshots, ResultData)
};

// A run's chip, and what is left of it.
struct PlantV3ProtocolChipRunState {
  std::string ChipId;
  int RemainingUses = 0;
  int TriggerCount = 0;
  bool Consumed = false;
  float AccumulatedMultiplierBonus = 0;

  FIELDS(PlantV3ProtocolChipRunState, ChipId, RemainingUses, TriggerCount, Consumed, AccumulatedMultiplierBonus)
};

}  // namespace sprout
