#pragma once

#include <string_view>

#include "framework/singletons/MgrBase.h"
#include "plants/model/PlantGrades.h"
#include "plants/strategy/PhaseExecutionContext.h"

namespace sprout {

// What a plant sells for, and its grade.
struct PlantPrice {
  float Price = 0;
  EQualityLevel Quality = EQualityLevel::D;
};

// Applies strategies to a plant's stats, and prices the result.
class PlantStrategySystem : public MgrBase<PlantStrategySystem> {
 public:
  int GetStrategyLevel(std::string_view name) const;
  void PreCalculateAllStrategies(PhaseExecutionContext& context, int phaseIndex);
  void ConfirmStrategy(PhaseExecutionContext& context, std::string_view name, int phaseIndex, int level);
  PlantPrice CalculatePrice(const PlantBaseData& stats) const;

 private:
  void OnCreateMge() override {}
};

}  // namespace sprout
