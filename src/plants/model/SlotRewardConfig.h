#pragma once

#include <memory>
#include <vector>

#include "engine/fields/Fields.h"
#include "engine/render/Sprite.h"

namespace sprout {

// A crop on the reel, and the parts of a hybrid that it may supply.
struct SlotRewardItem {
  int CropId = 0;
  int Weight = 0;
  std::shared_ptr<Sprite> Icon;
  bool CanUseAsHybridRoot = true;
  bool CanUseAsHybridLeaf = true;
  bool CanUseAsHybridFlowerFruit = true;

  FIELDS(SlotRewardItem, CropId, Weight, Icon, CanUseAsHybridRoot, CanUseAsHybridLeaf, CanUseAsHybridFlowerFruit)
};

// The rewards of the seed-draw slot machine.
class SlotRewardConfig : public Asset {
 public:
  // Not used: the institute's level decides the chance of a hybrid.
  float HybridProbability = 0.5f;
  std::vector<SlotRewardItem> RewardList;

  FIELDS(SlotRewardConfig, HybridProbability, RewardList)
};

}  // namespace sprout
