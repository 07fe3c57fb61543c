/*
 * Works out how much a drawn card pays. The base amount for the card's reward type is scaled by
 * the multiplier of its quality, rounded to a whole number and kept in the card, so later calls
 * return before any configuration is read.
 */
#include "home/shop/ShopData.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/fields/TypeOf.h"
#include "game/startup/assets/GameConstConfig.h"
#include "home/heat/HeatEngineConfig.h"

namespace sprout {

float ShopData::GetQualityMultiplier(CardQuality quality) {
  switch (quality) {
    case CardQuality::N:
      return 1.0f;
    case CardQuality::R:
      return 1.5f;
    case CardQuality::SR:
      return 2.0f;
    case CardQuality::SSR:
      return 3.0f;
    default:
      return 2.0f;
  }
}

int32_t ShopData::ResolveRewardValue() {
  if (_resolvedRewardValue) return *_resolvedRewardValue;
  const bool isTechPoint = RewardType == ShopRewardType::TechPoint;
  int baseValue = isTechPoint ? HeatEngineConfig::DynamicUr() : HeatEngineConfig::DynamicUg();
  // A dynamic amount below 1 counts as not available; the first row of the award-rate table stands
  // in for it.
  if (baseValue < 1) {
    const AwardRateItem& first = GameConstConfig::Instance()->HeatEngineAwardRateConfig().GetAwardRate(0);
    baseValue = isTechPoint ? first.UrAmount() : first.UgAmount();
  }
  const float multiplier = GetQualityMultiplier(Quality);
  // An R card over a base of 100 gives 1.5 * 100 = 150, an SSR card 300.
  const int32_t rewardValue = RoundToInt(double(multiplier) * baseValue);
  Log::Info("[ShopPanel] 奖励解析: quality={}, rewardType={}, baseValue={}, multiplier={}, rewardValue={}",
            EnumName(Quality), EnumName(RewardType), baseValue, multiplier, rewardValue);
  _resolvedRewardValue = rewardValue;
  return rewardValue;
}

}  // namespace sprout
