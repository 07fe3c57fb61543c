#pragma once

#include <vector>

#include "cultivation/engine/records/PlantV3Enums.h"

namespace sprout {

// A factor for each rank.
struct RankFactorRow {
  float GetValue(PlantV3Rank rank) const;

  float D = 0.75f;
  float C = 0.9f;
  float B = 1;
  float A = 1.2f;
  float S = 1.5f;

  FIELDS(RankFactorRow, D, C, B, A, S)
};

// A factor for each protocol.
struct ProtocolFactorRow {
  // 0 for no protocol.
  float GetValue(ProtocolType protocolType) const;

  float natural = 1;
  float precision = 0.45f;
  float extreme = 0;

  FIELDS(ProtocolFactorRow, natural, precision, extreme)
};

// How many research points a settled run earns.
struct PlantV3ResearchFormulaConfig {
  void EnsureDefaults();

  int baseUnit = 12;
  int streakCap = 3;
  RankFactorRow rank;
  ProtocolFactorRow baseFactor;
  ProtocolFactorRow traitFactor{0.2f, 0.1f, 0};
  ProtocolFactorRow streakFactor{0.15f, 0.08f, 0};

  FIELDS(PlantV3ResearchFormulaConfig, baseUnit, streakCap, rank, baseFactor, traitFactor, streakFactor)
};

// The skill that a protocol starts with. Like those of every skill, its values begin at skill level 1.
struct ResonanceSkillRuntimeConfig {
  std::vector<int> traitWeightBonusByLevel{5, 10, 15, 20};

  FIELDS(ResonanceSkillRuntimeConfig, traitWeightBonusByLevel)
};

// The skill of protocol level 3.
struct Lv3SkillRuntimeConfig {
  bool unlockCoreEffectAtLv1 = true;
  std::vector<float> researchBonusPctByLevel;
  std::vector<float> cashoutBonusPerRoundByLevel;
  float cashoutBonusCap = 0.4f;

  FIELDS(Lv3SkillRuntimeConfig, unlockCoreEffectAtLv1, researchBonusPctByLevel, cashoutBonusPerRoundByLevel,
         cashoutBonusCap)
};

// The suits that pay at one skill level.
struct CardSuitUnlockRow {
  std::vector<CardSuit> suits;

  FIELDS(CardSuitUnlockRow, suits)
};

// The skill of protocol level 6.
struct Lv6SkillRuntimeConfig {
  std::vector<CardSuitUnlockRow> unlockedSuitsByLevel;
  std::vector<float> cardValueMultiplierByLevel;
  float basePartialEvolutionChance = 0.05f;
  std::vector<float> partialEvolutionChanceByLevel;
  std::vector<float> critChanceByLevel;
  std::vector<float> critBonusPctByLevel;

  FIELDS(Lv6SkillRuntimeConfig, unlockedSuitsByLevel, cardValueMultiplierByLevel, basePartialEvolutionChance,
         partialEvolutionChanceByLevel, critChanceByLevel, critBonusPctByLevel)
};

// The skill of protocol level 10.
struct Lv10SkillRuntimeConfig {
  std::vector<float> globalEvolutionChanceByLevel;
  std::vector<float> blindRetainRatioByLevel;
  std::vector<float> scoreGoldPctByLevel;
  float scoreGoldK = 5;
  std::vector<float> bonusMultiplierPctByLevel;

  FIELDS(Lv10SkillRuntimeConfig, globalEvolutionChanceByLevel, blindRetainRatioByLevel, scoreGoldPctByLevel, scoreGoldK,
         bonusMultiplierPctByLevel)
};

// The four skills of one protocol.
struct PlantV3ProtocolSkillConfig {
  void EnsureDefaults();

  ResonanceSkillRuntimeConfig resonance;
  Lv3SkillRuntimeConfig lv3;
  Lv6SkillRuntimeConfig lv6;
  Lv10SkillRuntimeConfig lv10;

  FIELDS(PlantV3ProtocolSkillConfig, resonance, lv3, lv6, lv10)
};

// The values of the protocols' skills.
struct PlantV3SkillSystemConfig {
  void EnsureDefaults();
  // Null for no protocol.
  const PlantV3ProtocolSkillConfig* GetProtocolConfig(ProtocolType protocolType) const;

  PlantV3ResearchFormulaConfig researchFormula;
  PlantV3ProtocolSkillConfig natural;
  PlantV3ProtocolSkillConfig precision;
  PlantV3ProtocolSkillConfig extreme;

  FIELDS(PlantV3SkillSystemConfig, researchFormula, natural, precision, extreme)
};

}  // namespace sprout
