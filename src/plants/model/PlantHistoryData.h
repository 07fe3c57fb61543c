/*
 * Records the outcome of one evaluation as plain values. Init replaces the whole record at once,
 * and its flags come from the caller rather than from a comparison here.
 */
#pragma once

#include "plants/model/PlantGrades.h"

namespace sprout {

// One evaluation of a crop.
struct PlantHistoryData {
  // `spent` comes before `earned`, though the members they fill stand apart; both are ints, so a
  // swap would compile.
  void Init(EQualityLevel grade, int spent, int earned, int evaluationNumber, bool isBestGrade, bool isCheapest) {
    *this = {.qualityLevel = grade,
             .lostMoney = spent,
             .isMinLostMoney = isCheapest,
             .exploreCount = evaluationNumber,
             .isMaxQuality = isBestGrade,
             .getMoney = earned};
  }

  // Starts as 0, which is no named grade, since D is 1.
  EQualityLevel qualityLevel{};
  int lostMoney = 0;
  bool isMinLostMoney = false;
  // Which evaluation of the crop this was.
  int exploreCount = 0;
  bool isMaxQuality = false;
  int getMoney = 0;

  FIELDS(PlantHistoryData, qualityLevel, lostMoney, isMinLostMoney, exploreCount, isMaxQuality, getMoney)
};

}  // namespace sprout
