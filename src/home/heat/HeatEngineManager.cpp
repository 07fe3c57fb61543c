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

bool HeatEngineManager::IsOverheated() const {
  NotBuilt();
  return false;
}

int HeatEngineManager::AdCooldownReduceRemain() const {
  NotBuilt();
  return 0;
}

bool HeatEngineManager::TryAdReduceCooldown() {
  NotBuilt();
  return false;
}

}  // namespace sprout
