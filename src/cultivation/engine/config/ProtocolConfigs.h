#pragma once

#include <vector>

#include "engine/fields/Fields.h"

namespace sprout {

// The numbers of the Natural protocol: two hands, and a prediction of which is higher.
struct NaturalProtocolConfig {
  int baseCost = 20;
  float seenSideMultiplier = 2.2f;
  float seenEqualMultiplier = 4;
  float seenLoseMultiplier = 0.5f;
  float blindLoseMultiplier = 0.35f;
  float winGoldBonus = 0;
  float loseGoldBonus = 0;
  float tagBlind = 0.6f;
  float tagNatural = 0.3f;
  float tagComeback = 0.3f;
  float tagThreeCardNine = 0.3f;
  float tagDoubleDrawEqual = 0.3f;
  float tagCap = 1.8f;
  float peekEarnMultiplier = 0;
  float peekWinPenalty = 0;
  float entryCostFactor = 1;

  FIELDS(NaturalProtocolConfig, baseCost, seenSideMultiplier, seenEqualMultiplier, seenLoseMultiplier,
         blindLoseMultiplier, winGoldBonus, loseGoldBonus, tagBlind, tagNatural, tagComeback, tagThreeCardNine,
         tagDoubleDrawEqual, tagCap, peekEarnMultiplier, peekWinPenalty, entryCostFactor)
};

// The numbers of the Precision protocol: drawing towards a limit, against a dealer.
struct PrecisionProtocolConfig {
  int baseCost = 30;
  float winBaseMultiplier = 1;
  float loseMultiplier = 0.3f;
  float winGoldBonus = 0;
  float loseGoldBonus = 0;
  float hitBonus = 0.5f;
  float bonus21 = 1.5f;
  float fiveCardBonus = 0.7f;
  float dealerBustBonus = 0.35f;
  int pointLimit = 21;
  int perfectPoint = 21;
  float hitBonusGrowth = 0;
  float entryCostFactor = 1;

  FIELDS(PrecisionProtocolConfig, baseCost, winBaseMultiplier, loseMultiplier, winGoldBonus, loseGoldBonus, hitBonus,
         bonus21, fiveCardBonus, dealerBustBonus, pointLimit, perfectPoint, hitBonusGrowth, entryCostFactor)
};

// The numbers of the Extreme protocol: a streak of higher or lower.
struct ExtremeProtocolConfig {
  int baseCost = 40;
  float stepMultiplier = 1.5f;
  float loseMultiplierMin = 0;
  float loseMultiplierMax = 0.2f;
  int cashoutMinRounds = 2;
  int maxRounds = 3;
  float winGoldBonus = 0;
  float loseGoldBonus = 0;
  // One for each round.
  std::vector<float> stageBonuses;
  float perfectClearBonus = 0;
  float entryCostFactor = 1;

  FIELDS(ExtremeProtocolConfig, baseCost, stepMultiplier, loseMultiplierMin, loseMultiplierMax, cashoutMinRounds,
         maxRounds, winGoldBonus, loseGoldBonus, stageBonuses, perfectClearBonus, entryCostFactor)
};

// The three protocols.
struct ProtocolConfigSet {
  void EnsureDefaults();

  NaturalProtocolConfig natural;
  PrecisionProtocolConfig precision;
  ExtremeProtocolConfig extreme;

  FIELDS(ProtocolConfigSet, natural, precision, extreme)
};

}  // namespace sprout
