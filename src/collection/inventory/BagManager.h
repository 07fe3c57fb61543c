#pragma once

#include "framework/singletons/MgrBase.h"

namespace sprout {

// The player's inventory, whose slots are in the game document.
class BagManager : public MgrBase<BagManager> {
 public:
  // Over all slots.
  int GetItemCount(int itemId) const;

 protected:
  void OnCreateMge() override {}
};

}  // namespace sprout
