#include "cultivation/screens/archive/ArchivePanel.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

Ref<GuideNode> ArchivePanel::GreenSeedSpinGuideNode() const {
  NotBuilt();
  return nullptr;
}

Ref<GuideNode> ArchivePanel::GreenSeedCultivateGuideNode() const {
  NotBuilt();
  return nullptr;
}

bool ArchivePanel::IsStartCultivateReady() const {
  NotBuilt();
  return false;
}

bool ArchivePanel::IsEnterAnimating() const {
  NotBuilt();
  return false;
}

bool ArchivePanel::IsSpinFlowLocked() const {
  NotBuilt();
  return false;
}

}  // namespace sprout
