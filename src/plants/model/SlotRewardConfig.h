#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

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

  // The machine needs the first seed, a weight and a symbol for every reward, and a second reward to break a row.
  void OnLoaded() override {
    if (RewardList.size() < 2) throw std::runtime_error("RewardList needs at least two rewards");
    if (std::ranges::none_of(RewardList, [](const SlotRewardItem& item) { return item.CropId == 0; })) {
      throw std::runtime_error("RewardList needs a reward of crop 0, the seed every player owns");
    }
    for (const SlotRewardItem& item : RewardList) {
      if (item.Weight <= 0)
        throw std::runtime_error(fmt::format("the reward of crop {} needs a Weight above 0", item.CropId));
      if (!item.Icon) throw std::runtime_error(fmt::format("the reward of crop {} needs an Icon", item.CropId));
    }
  }

  FIELDS(SlotRewardConfig, HybridProbability, RewardList)
};

}  // namespace sprout
