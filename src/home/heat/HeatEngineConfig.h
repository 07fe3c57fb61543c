#pragma once

#include <array>

#include "cultivation/engine/records/PlantV3Enums.h"
#include "home/heat/HeatEngineAwardRateConfig.h"

namespace sprout {

// The heat gauge's constants, and the game-wide unit amounts of gold and research points, which grow with the
// player's protocol levels. Nothing is cached: each read follows the levels and the constants as they are now.
namespace HeatEngineConfig {

inline constexpr int HeatMax = 100;
inline constexpr int HeatPerCultivation = 1;
inline constexpr int HeatAdFirst = 20;
inline constexpr int HeatAdBelow50 = 10;
inline constexpr int HeatAd50To80 = 6;
inline constexpr int HeatAdAbove80 = 5;
// For the first to the seventh day in a row; later days take the last.
inline constexpr std::array<int, 7> SignInHeatValues{5, 6, 7, 8, 9, 10, 20};
inline constexpr int OverheatMax = 200;
inline constexpr int OverheatPerCultivation = 1;
inline constexpr float CooldownSeconds = 21600;
inline constexpr int OverheatResetAfterCooldown = 100;
// By the stars held, from 0 to 4.
inline constexpr std::array<float, 5> StarDropRateBySlot{0.38f, 0.38f, 0.38f, 0.18f, 0.18f};
inline constexpr int StarReturnHeatThreshold = 80;
inline constexpr int StarSlotsMax = 5;
inline constexpr int StarDropMinCultivations = 5;
inline constexpr int LotteryDbChainMax = 2;
inline constexpr int MaxProtocolLevel = 10;

// 0 for a protocol that is locked; otherwise its level, from 0 to 10.
int GetProtocolLevel(ProtocolType protocolType);
// The three protocols' progress, from 0 to 1.
float GetProtocolNormalizedRate();
inline float ProtocolNormalizedRate() {
  return GetProtocolNormalizedRate();
}
inline float LabLevelAwardOffset() {
  return GetProtocolNormalizedRate();
}
AwardRateItem GetAwardRate();
// The chosen row's amount, or the first row's where that is not positive.
int GetDynamicAwardValue(bool isRp);
inline int DynamicUg() {
  return GetDynamicAwardValue(false);
}
inline int DynamicUr() {
  return GetDynamicAwardValue(true);
}
// From 2 at no heat to 3 at full heat.
float AdOverflowUgMultiplier();
inline float AdOverflowUrMultiplier() {
  return AdOverflowUgMultiplier();
}
// What an ad pays at full heat.
int DynamicAdUg();
int DynamicAdUr();

}  // namespace HeatEngineConfig
}  // namespace sprout
