/*
 * Gathers the skill levels of all three protocols, the values worked out for the selected one, and
 * the streaks and rewards that go with them. It is plain data with no logic, and PlantV3RunData
 * holds it by value, so it is copied and stored with the run. ResetProtocolRuntime does not clear
 * it.
 */
#pragma once

#include <vector>

#include "cultivation/engine/records/SettlementEntries.h"

namespace sprout {

// The skill values that are in force for one run.
struct PlantV3SkillSnapshot {
  // The run has a SelectedProtocol and a Trait of its own; nothing in this record keeps the pairs
  // equal.
  ProtocolType SelectedProtocol = ProtocolType::None;
  TraitType Trait = TraitType::None;

  // Levels are kept for each protocol, whichever is selected. The Run levels further down are for
  // the selected one alone.
  int NaturalResonanceLevel = 0;
  int NaturalProtocolLevel = 0;
  int NaturalLv3Level = 0;
  int NaturalLv6Level = 0;
  int NaturalLv10Level = 0;
  int PrecisionResonanceLevel = 0;
  int PrecisionProtocolLevel = 0;
  int PrecisionLv3Level = 0;
  int PrecisionLv6Level = 0;
  int PrecisionLv10Level = 0;
  int ExtremeResonanceLevel = 0;
  int ExtremeProtocolLevel = 0;
  int ExtremeLv3Level = 0;
  int ExtremeLv6Level = 0;
  int ExtremeLv10Level = 0;
  int NaturalTraitWeightBonus = 0;
  int PrecisionTraitWeightBonus = 0;
  int ExtremeTraitWeightBonus = 0;

  // Of the selected protocol.
  int RunProtocolLv3Level = 0;
  int RunProtocolLv6Level = 0;
  int RunProtocolLv10Level = 0;
  bool RunLv3CoreUnlocked = false;
  float RunResearchBonusPct = 0;
  float RunCardRewardMultiplier = 0;
  float RunBlindRetainRatio = 0;
  float RunScoreGoldPct = 0;
  // Starts at 5, unlike the values around it, so a record that nobody has filled in is not all
  // zeros.
  float RunScoreGoldK = 5;
  float RunCashoutBonusPerRound = 0;
  float RunCashoutBonusCap = 0;
  float RunCritChance = 0;
  float RunCritBonusPct = 0;
  float RunEmberMultiplierPct = 0;
  // Empty by default, so no suit is unlocked until it is added.
  std::vector<CardSuit> RunUnlockedRewardSuits;
  int RunResearchReward = 0;
  int RunExtraGoldReward = 0;
  float RunSkillProtocolMultiplierBonus = 0;
  // 1 is the neutral factor; a default of 0 would wipe out whatever it is multiplied with.
  float RunCardApplyMultiplier = 1;
  float PartialEvolutionChance = 0;
  float GlobalEvolutionChance = 0;

  ProtocolType LastSettledProtocol = ProtocolType::None;
  // Starts at 1 even with no protocol settled, while the win and lose counts start at 0.
  int ProtocolStreakCount = 1;
  int PrecisionWinStreakCount = 0;
  int PrecisionLoseStreakCount = 0;
  // A separate list from the run's SettlementRewardAnimEntries, which is emptied on a protocol
  // reset.
  std::vector<PlantV3RewardAnimEntry> RewardAnimEntries;

  FIELDS(PlantV3SkillSnapshot, SelectedProtocol, Trait, NaturalResonanceLevel, NaturalProtocolLevel, NaturalLv3Level,
         NaturalLv6Level, NaturalLv10Level, PrecisionResonanceLevel, PrecisionProtocolLevel, PrecisionLv3Level,
         PrecisionLv6Level, PrecisionLv10Level, ExtremeResonanceLevel, ExtremeProtocolLevel, ExtremeLv3Level,
         ExtremeLv6Level, ExtremeLv10Level, NaturalTraitWeightBonus, PrecisionTraitWeightBonus, ExtremeTraitWeightBonus,
         RunProtocolLv3Level, RunProtocolLv6Level, RunProtocolLv10Level, RunLv3CoreUnlocked, RunResearchBonusPct,
         RunCardRewardMultiplier, RunBlindRetainRatio, RunScoreGoldPct, RunScoreGoldK, RunCashoutBonusPerRound,
         RunCashoutBonusCap, RunCritChance, RunCritBonusPct, RunEmberMultiplierPct, RunUnlockedRewardSuits,
         RunResearchReward, RunExtraGoldReward, RunSkillProtocolMultiplierBonus, RunCardApplyMultiplier,
         PartialEvolutionChance, GlobalEvolutionChance, LastSettledProtocol, ProtocolStreakCount,
         PrecisionWinStreakCount, PrecisionLoseStreakCount, RewardAnimEntries)
};

}  // namespace sprout
