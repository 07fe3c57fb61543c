#include "cultivation/screens/run/PlantV3HostPanel.h"
#include "engine/core/NotBuilt.h"

namespace sprout {

void PlantV3HostPanel::TryPlayNaturalProtocolGuide() {
  NotBuilt();
}

void PlantV3HostPanel::TryPlayPrecisionProtocolGuide() {
  NotBuilt();
}

void PlantV3HostPanel::TryPlayExtremeProtocolGuide() {
  NotBuilt();
}

void PlantV3HostPanel::CompleteNaturalProtocolGuideIfGuiding() {
  NotBuilt();
}

void PlantV3HostPanel::CompletePrecisionProtocolGuideIfGuiding() {
  NotBuilt();
}

void PlantV3HostPanel::CompleteExtremeProtocolGuideIfGuiding() {
  NotBuilt();
}

void PlantV3HostPanel::StopNaturalProtocolGuide() {
  NotBuilt();
}

void PlantV3HostPanel::StopPrecisionProtocolGuide() {
  NotBuilt();
}

void PlantV3HostPanel::StopExtremeProtocolGuide() {
  NotBuilt();
}

}  // namespace sprout
