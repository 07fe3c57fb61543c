#include "cultivation/screens/run/PlantV3HostPanel.h"
#include "engine/core/NotBuilt.h"

namespace sprout {

bool PlantV3HostPanel::IsBasilAnimationPlaying(const Ref<BasilAnimBase>& animation) const {
  return animation && animation->GetNode().IsActiveInHierarchy() && animation->IsPlaying();
}

Task<> PlantV3HostPanel::PlayRootSwitchTransitionAsync(Ref<Node>) {
  NotBuilt();
  co_return;
}

Task<> PlantV3HostPanel::PlayProtocolSelectionTransitionAsync(Ref<Node>, ProtocolType) {
  NotBuilt();
  co_return;
}

void PlantV3HostPanel::CacheProtocolEntryButtonSnapshots() {
  NotBuilt();
}

void PlantV3HostPanel::RestoreProtocolEntryButtonStates() {
  NotBuilt();
}

void PlantV3HostPanel::CacheDeskBgRect() {
  NotBuilt();
}

void PlantV3HostPanel::SetDeskBgFullEvolutionShareOffset(bool) {
  NotBuilt();
}

void PlantV3HostPanel::OnBeforeFullEvolutionShareCapture() {
  NotBuilt();
}

void PlantV3HostPanel::OnAfterFullEvolutionShareCapture() {
  NotBuilt();
}

void PlantV3HostPanel::EnsureProtocolEntryLockControllers() {
  NotBuilt();
}

const PlantV3ConfigData* PlantV3HostPanel::ResolveSettlementConfig() {
  NotBuilt();
  return _host->Config();
}

void PlantV3HostPanel::OnTopInfoAnimComplete() {
  NotBuilt();
}

}  // namespace sprout
