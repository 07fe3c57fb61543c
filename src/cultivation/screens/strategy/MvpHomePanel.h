#pragma once

#include "ui/view/SW_AbstractModule.h"

namespace sprout {

// The strategy choice before a run by strategies.
class MvpHomePanel : public SW_AbstractModule {
 public:
  bool IsEnterAnimating() const;
  // Offer only that colour's strategy, while an introduction wants it chosen.
  void ApplyInitStoryGreenRestriction();
  void ApplyInitStoryBlueRestriction();
  void ApplyInitStoryRedRestriction();
  void ResetInitStoryStrategyLimit();
};

}  // namespace sprout
