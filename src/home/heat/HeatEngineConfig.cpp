/*
 * Derives heat engine awards from the player's progress. The levels of three protocols are
 * averaged into a fraction from 0 to 1, which selects a row of the award table. Advert awards then
 * scale the dynamic amounts by multipliers, the gold one taken from the current heat.
 */
#include "home/heat/HeatEngineConfig.h"

#include <algorithm>

#include "cultivation/engine/progression/PlantV3ProtocolUnlockState.h"
#include "cultivation/engine/rules/PlantV3EnumUtility.h"
#include "engine/core/Numbers.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "game/startup/assets/GameConstConfig.h"
#include "home/heat/HeatEngineData.h"

namespace sprout::HeatEngineConfig {
namespace {

constexpr float ProtocolCount = 3;

HeatEngineAwardRateConfig& AwardRateTable() {
  static HeatEngineAwardRateConfig builtIn;
  // Asked for on each call, so the configured table takes over from the built-in one as soon as
  // the constants exist.
  const std::shared_ptr<GameConstConfig> constants = GameConstConfig::Instance();
  return constants ? constants->HeatEngineAwardRateConfig() : builtIn;
}

int CurrentHeat() {
  return Account::Instance()->AccountGameData->HeatEngineData->Heat;
}

}  // namespace

int GetProtocolLevel(ProtocolType protocolType) {
  // A locked protocol counts as 0 even if a level is stored for it.
  if (!PlantV3ProtocolUnlockState::IsUnlocked(protocolType)) return 0;
  const auto& levels = Account::Instance()->AccountGameData->MvpStrategyLevels;
  const std::string_view colour = PlantV3EnumUtility::ToLegacyColor(protocolType);
  const int level = levels.contains(colour) ? levels.at(colour) : 0;
  return std::clamp(level, 0, MaxProtocolLevel);
}

float GetProtocolNormalizedRate() {
  const int sum = GetProtocolLevel(ProtocolType::Natural) + GetProtocolLevel(ProtocolType::Extreme) +
                  GetProtocolLevel(ProtocolType::Precision);
  // One protocol at the top level and two at 0 give 1/3, which selects row 1 of a four-row table.
  const float rate = float(sum) / ProtocolCount / float(MaxProtocolLevel);
  return std::clamp(rate, 0.0f, 1.0f);
}

AwardRateItem GetAwardRate() {
  return AwardRateTable().GetAwardRate(ProtocolNormalizedRate());
}

int GetDynamicAwardValue(bool isRp) {
  const AwardRateItem row = GetAwardRate();
  // The raw fields are read so that a zero or negative amount falls back to the first row, whose
  // getters turn a negative into 0.
  const int amount = isRp ? row.urAmount : row.ugAmount;
  if (amount > 0) return amount;
  const AwardRateItem first = AwardRateTable().GetAwardRate(0);
  return isRp ? first.UrAmount() : first.UgAmount();
}

float AdOverflowUgMultiplier() {
  // The heat adds to a base of 2: a heat of 0 gives 2.0, and a clamped heat of 50 gives 2.5.
  return float(std::clamp(CurrentHeat(), 0, HeatMax) + 200) / 100;
}

int DynamicAdUg() {
  return RoundToInt(double(float(DynamicUg()) * AdOverflowUgMultiplier()));
}

int DynamicAdUr() {
  return RoundToInt(double(float(DynamicUr()) * AdOverflowUrMultiplier()));
}

}  // namespace sprout::HeatEngineConfig
