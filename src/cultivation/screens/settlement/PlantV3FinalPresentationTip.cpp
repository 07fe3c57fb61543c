#include "cultivation/screens/settlement/PlantV3FinalPresentationTip.h"

#include "engine/core/NotBuilt.h"
#include "engine/scene/Node.h"

namespace sprout {

void PlantV3FinalPresentationTip::Init() {
  NotBuilt();
}
void PlantV3FinalPresentationTip::Show(const Content&) {
  NotBuilt();
}
void PlantV3FinalPresentationTip::Hide() {
  GetNode().SetActive(false);
}
void PlantV3FinalPresentationTip::HideShareButton() {
  NotBuilt();
}
void PlantV3FinalPresentationTip::OnDestroy() {}
void PlantV3FinalPresentationTip::ApplyTitleMaterial(const Content&) {
  NotBuilt();
}
void PlantV3FinalPresentationTip::ReleaseRuntimeMaterial() {
  NotBuilt();
}

}  // namespace sprout
