#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/fields/Fields.h"
#include "framework/random/CardQuality.h"

namespace sprout {

// What a card of the shop's draw pays.
enum class ShopRewardType { Gold = 0, TechPoint = 1 };
ENUM_NAMES(ShopRewardType, Gold, TechPoint)

// One drawn card. Its value is fixed the first time it is asked for, so a change of the game-wide amounts while the
// card is on the table does not change what it shows or pays.
class ShopData {
 public:
  CardQuality Quality = CardQuality::N;
  ShopRewardType RewardType = ShopRewardType::Gold;

  ShopData(CardQuality quality, ShopRewardType rewardType) : Quality(quality), RewardType(rewardType) {}

  int32_t ResolveRewardValue();
  static float GetQualityMultiplier(CardQuality quality);

  int32_t RewardValue() { return ResolveRewardValue(); }
  int32_t GoldValue() { return RewardType == ShopRewardType::Gold ? RewardValue() : 0; }
  int32_t TechPointValue() { return RewardType == ShopRewardType::TechPoint ? RewardValue() : 0; }

 private:
  std::optional<int32_t> _resolvedRewardValue;
};

// The cards of one draw, shared by the shop, the draw screen and the card faces.
using ShopCards = std::vector<std::shared_ptr<ShopData>>;

}  // namespace sprout
