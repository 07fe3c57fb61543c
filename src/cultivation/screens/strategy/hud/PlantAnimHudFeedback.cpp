#include "cultivation/screens/strategy/hud/PlantAnimHudPanel.h"
#include "engine/core/NotBuilt.h"

namespace sprout {

void PlantAnimHudPanel::SendShowText(const ShowTextHudMsg&) {
  NotBuilt();
}

Task<> PlantAnimHudPanel::PlayAttrDeltaAsync(int, int, Vec2) {
  NotBuilt();
  co_return;
}

Vec2 PlantAnimHudPanel::GetAlternatingTextScreenPos() {
  NotBuilt();
  return Vec2(0);
}

Vec2 PlantAnimHudPanel::GetRandomPlantScreenPos() {
  NotBuilt();
  return Vec2(0);
}

Vec2 PlantAnimHudPanel::GetPlantCenterScreenPos() const {
  NotBuilt();
  return Vec2(0);
}

float PlantAnimHudPanel::CalcIntensity01(float) const {
  NotBuilt();
  return 0;
}

int PlantAnimHudPanel::CalcParticleCount(float) const {
  NotBuilt();
  return 0;
}

void PlantAnimHudPanel::PlayGlobalShake(float) {
  NotBuilt();
}

void PlantAnimHudPanel::InitPools() {
  NotBuilt();
}

void PlantAnimHudPanel::InitSlotTweensOnce() {
  NotBuilt();
}

void PlantAnimHudPanel::KillSlotTweens() {
  NotBuilt();
}

Task<> PlantAnimHudPanel::PrewarmFlyingPoolAsync(MiniGameObjectPool<FlyingParticleItem>*, Ref<Node>) {
  NotBuilt();
  co_return;
}

Ref<FlyingParticleItem> PlantAnimHudPanel::SpawnEffect(MiniGameObjectPool<FlyingParticleItem>&, Vec2) {
  NotBuilt();
  return {};
}

}  // namespace sprout
