#include "home/heat/HeatEngineManager.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

void HeatEngineManager::OnCreateMge() {
  NotBuilt();
}

void HeatEngineManager::OnAdWatched() {
  NotBuilt();
}

void HeatEngineManager::CheckDailyReset() {
  NotBuilt();
}

bool HeatEngineManager::CanStartLottery() {
  NotBuilt();
  return false;
}

}  // namespace sprout
