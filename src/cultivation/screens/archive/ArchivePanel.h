#pragma once

#include "story/guides/GuideNode.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

// The seed draw: a spin of the slot machine picks the crop of the next run.
class ArchivePanel : public SW_AbstractModule {
 public:
  // The steps of the green introduction on the spin and start buttons.
  Ref<GuideNode> GreenSeedSpinGuideNode() const;
  Ref<GuideNode> GreenSeedCultivateGuideNode() const;
  // A spin has ended and a run can start.
  bool IsStartCultivateReady() const;
  bool IsEnterAnimating() const;
  // A spin is under way, and its result not yet shown.
  bool IsSpinFlowLocked() const;
};

}  // namespace sprout
