#include "cultivation/screens/run/PlantV3HostPanel.h"
#include "engine/core/NotBuilt.h"

namespace sprout {

void PlantV3HostPanel::OnProtocolPassAdClicked() {
  NotBuilt();
}

void PlantV3HostPanel::OnProtocolPassClicked() {
  NotBuilt();
}

void PlantV3HostPanel::OnProtocolPassGoOnClicked() {
  NotBuilt();
}

void PlantV3HostPanel::RefreshProtocolPassByTimerExpired() {
  NotBuilt();
}

void PlantV3HostPanel::PlayProtocolPassBoardShake(float, float) {
  NotBuilt();
}

void PlantV3HostPanel::PlayProtocolPassRuntimeMultiplierFeedback(const PlantV3ProtocolPassSegment&) {
  NotBuilt();
}

void PlantV3HostPanel::RefreshProtocolPass(const PlantV3RunData*, bool) {
  NotBuilt();
}

void PlantV3HostPanel::EnableProtocolPassForCurrentProtocol() {
  _isProtocolPassDisabledByOperation = false;
}

void PlantV3HostPanel::DisableProtocolPassByOperation() {
  _isProtocolPassDisabledByOperation = true;
  NotBuilt();
}

}  // namespace sprout
