#pragma once

#include <string>
#include <vector>

#include "engine/fields/Fields.h"

namespace sprout {

// What every run earns.
struct BaseRewardPerRunConfig {
  int exp = 1;

  FIELDS(BaseRewardPerRunConfig, exp)
};

// Each protocol's own factors by level. An empty list leaves it to the shared ones.
struct ProtocolEntryCostFactorsConfig {
  std::vector<float> natural;
  std::vector<float> precision;
  std::vector<float> extreme;

  FIELDS(ProtocolEntryCostFactorsConfig, natural, precision, extreme)
};

// How many cards the seedling draws at some levels of the institute.
struct LabCardRangeConfig {
  int minLevel = 1;
  int maxLevel = 30;
  int minCards = 3;
  int maxCards = 5;

  FIELDS(LabCardRangeConfig, minLevel, maxLevel, minCards, maxCards)
};

// What the institute's level changes.
struct LabProgressionConfig {
  void EnsureDefaults();

  int levelCap = 30;
  int expFormulaA = 7;
  float expFormulaB = 1.2f;
  int expFormulaC = 5;
  std::vector<LabCardRangeConfig> cardRanges{LabCardRangeConfig()};

  FIELDS(LabProgressionConfig, levelCap, expFormulaA, expFormulaB, expFormulaC, cardRanges)
};

// The price of one level of a protocol.
struct ProtocolUpgradeCost {
  int gold = 0;

  FIELDS(ProtocolUpgradeCost, gold)
};

// Each curve is read at the protocol level, from 0, and replaces the value of its name. An empty one replaces nothing.
struct NaturalGameplayCurveConfig {
  std::vector<float> seenSideMultiplierByLevel;
  std::vector<float> seenEqualMultiplierByLevel;
  std::vector<float> seenLoseMultiplierByLevel;
  std::vector<float> blindLoseMultiplierByLevel;
  std::vector<float> winGoldBonusByLevel;
  std::vector<float> loseGoldBonusByLevel;
  std::vector<float> tagBlindByLevel;
  std::vector<float> tagNaturalByLevel;
  std::vector<float> tagComebackByLevel;
  std::vector<float> tagThreeCardNineByLevel;
  std::vector<float> tagDoubleDrawEqualByLevel;
  std::vector<float> tagCapByLevel;
  std::vector<float> peekEarnMultiplierByLevel;
  std::vector<float> peekWinPenaltyByLevel;

  FIELDS(NaturalGameplayCurveConfig, seenSideMultiplierByLevel, seenEqualMultiplierByLevel, seenLoseMultiplierByLevel,
         blindLoseMultiplierByLevel, winGoldBonusByLevel, loseGoldBonusByLevel, tagBlindByLevel, tagNaturalByLevel,
         tagComebackByLevel, tagThreeCardNineByLevel, tagDoubleDrawEqualByLevel, tagCapByLevel,
         peekEarnMultiplierByLevel, peekWinPenaltyByLevel)
};

// The same for Precision.
struct PrecisionGameplayCurveConfig {
  std::vector<float> winBaseMultiplierByLevel;
  std::vector<float> loseMultiplierByLevel;
  std::vector<float> winGoldBonusByLevel;
  std::vector<float> loseGoldBonusByLevel;
  std::vector<float> hitBonusByLevel;
  std::vector<float> bonus21ByLevel;
  std::vector<float> fiveCardBonusByLevel;
  std::vector<float> dealerBustBonusByLevel;
  std::vector<int> pointLimitByLevel;
  std::vector<int> perfectPointByLevel;
  std::vector<float> hitBonusGrowthByLevel;

  FIELDS(PrecisionGameplayCurveConfig, winBaseMultiplierByLevel, loseMultiplierByLevel, winGoldBonusByLevel,
         loseGoldBonusByLevel, hitBonusByLevel, bonus21ByLevel, fiveCardBonusByLevel, dealerBustBonusByLevel,
         pointLimitByLevel, perfectPointByLevel, hitBonusGrowthByLevel)
};

// The stage bonuses of one level, one for each round.
struct ExtremeStageBonusRowConfig {
  std::vector<float> values;

  FIELDS(ExtremeStageBonusRowConfig, values)
};

// The curves of Extreme.
struct ExtremeGameplayCurveConfig {
  std::vector<float> stepMultiplierByLevel;
  std::vector<float> winGoldBonusByLevel;
  std::vector<float> loseGoldBonusByLevel;
  std::vector<ExtremeStageBonusRowConfig> stageBonusesByLevel;
  std::vector<float> perfectClearBonusByLevel;

  FIELDS(ExtremeGameplayCurveConfig, stepMultiplierByLevel, winGoldBonusByLevel, loseGoldBonusByLevel,
         stageBonusesByLevel, perfectClearBonusByLevel)
};

// What the levels of Natural cost and change.
struct NaturalProgressionConfig {
  std::vector<ProtocolUpgradeCost> upgradeCosts;
  std::vector<float> researchBaseFactorByLevel;
  std::vector<float> seenWinResearchFactorByLevel;
  std::vector<float> seenLoseResearchFactorByLevel;
  std::vector<float> blindWinResearchFactorByLevel;
  std::vector<float> blindLoseResearchFlatByLevel;
  std::vector<float> blindTagCapBonusByLevel;
  NaturalGameplayCurveConfig gameplay;

  FIELDS(NaturalProgressionConfig, upgradeCosts, researchBaseFactorByLevel, seenWinResearchFactorByLevel,
         seenLoseResearchFactorByLevel, blindWinResearchFactorByLevel, blindLoseResearchFlatByLevel,
         blindTagCapBonusByLevel, gameplay)
};

// What the levels of Precision cost and change.
struct PrecisionProgressionConfig {
  std::vector<ProtocolUpgradeCost> upgradeCosts;
  std::vector<float> goldBaseFactorByLevel;
  std::vector<float> rankHighGoldFactorByLevel;
  std::vector<float> highlightGoldFactorByLevel;
  std::vector<float> highlightResearchFactorByLevel;
  std::vector<float> dualOutputResearchFactorByLevel;
  int dualOutputEnabledAtLevel = 6;
  bool qualifyOnHighRank = true;
  bool qualifyOnBlackjack21 = true;
  bool qualifyOnFiveCard = true;
  bool qualifyOnDealerBust = true;
  PrecisionGameplayCurveConfig gameplay;

  FIELDS(PrecisionProgressionConfig, upgradeCosts, goldBaseFactorByLevel, rankHighGoldFactorByLevel,
         highlightGoldFactorByLevel, highlightResearchFactorByLevel, dualOutputResearchFactorByLevel,
         dualOutputEnabledAtLevel, qualifyOnHighRank, qualifyOnBlackjack21, qualifyOnFiveCard, qualifyOnDealerBust,
         gameplay)
};

// The length of the Extreme row in each of its modes.
struct ExtremeModeCardCountConfig {
  int standard = 4;
  int pressure5 = 5;
  int pressure6 = 6;

  FIELDS(ExtremeModeCardCountConfig, standard, pressure5, pressure6)
};

// What the levels of Extreme cost and change.
struct ExtremeProgressionConfig {
  std::vector<ProtocolUpgradeCost> upgradeCosts;
  std::vector<float> goldBaseFactorByLevel;
  std::vector<float> round2WinGoldFactorByLevel;
  std::vector<float> round3WinGoldFactorByLevel;
  std::vector<float> failGoldFactorByLevel;
  std::vector<float> pressureModeGoldFactorByLevel;
  int modeUnlockLevel5 = 6;
  int modeUnlockLevel6 = 10;
  ExtremeModeCardCountConfig modeCardCounts;
  ExtremeGameplayCurveConfig gameplay;

  FIELDS(ExtremeProgressionConfig, upgradeCosts, goldBaseFactorByLevel, round2WinGoldFactorByLevel,
         round3WinGoldFactorByLevel, failGoldFactorByLevel, pressureModeGoldFactorByLevel, modeUnlockLevel5,
         modeUnlockLevel6, modeCardCounts, gameplay)
};

// How a run grows with the institute's level and the protocols' levels.
struct ProgressionConfig {
  void EnsureDefaults();

  BaseRewardPerRunConfig baseRewardPerRun;
  std::vector<float> entryCostFactors{1};
  ProtocolEntryCostFactorsConfig protocolEntryCostFactors;
  LabProgressionConfig lab;
  NaturalProgressionConfig natural;
  PrecisionProgressionConfig precision;
  ExtremeProgressionConfig extreme;

  FIELDS(ProgressionConfig, baseRewardPerRun, entryCostFactors, protocolEntryCostFactors, lab, natural, precision,
         extreme)
};

// The words of a level-up window. A text that is missing is empty.
struct UpgradePopupCopyConfig {
  std::string title;
  std::string subtitle;
  std::string detail;

  FIELDS(UpgradePopupCopyConfig, title, subtitle, detail)
};

}  // namespace sprout
