#include "plants/strategy/PlantStrategySystem.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

int PlantStrategySystem::GetStrategyLevel(std::string_view) const {
  NotBuilt();
  return 0;
}

void PlantStrategySystem::PreCalculateAllStrategies(PhaseExecutionContext&, int) {
  NotBuilt();
}

void PlantStrategySystem::ConfirmStrategy(PhaseExecutionContext&, std::string_view, int, int) {
  NotBuilt();
}

PlantPrice PlantStrategySystem::CalculatePrice(const PlantBaseData&) const {
  NotBuilt();
  return {};
}

}  // namespace sprout
