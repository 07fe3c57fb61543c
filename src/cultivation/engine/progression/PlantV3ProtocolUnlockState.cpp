/*
 * Keeps which protocols the account has unlocked, and opens new ones for gold or for an
 * advertisement. Both ways check first, report a refusal through failureMessage, and end in
 * Unlock, which sets the flag, pushes the achievement and saves. The advertisement policy stores
 * nothing of its own: it works out from the number of unlocked protocols whether a chance remains.
 */
#include "cultivation/engine/progression/PlantV3ProtocolUnlockState.h"

#include <algorithm>

#include "cultivation/engine/progression/ProtocolTitles.h"
#include "cultivation/engine/rules/PlantV3EnumUtility.h"
#include "engine/core/Strings.h"
#include "game/startup/account/Account.h"
#include "home/achievements/AchievementMgr.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

constexpr std::string_view AdChanceSpent = "协议广告解锁机会已用完";

AchievementCode UnlockAchievement(ProtocolType protocolType) {
  if (protocolType == ProtocolType::Precision) return AchievementCode::ObtainPrecisionProtocol;
  if (protocolType == ProtocolType::Extreme) return AchievementCode::ObtainLimitProtocol;
  return AchievementCode::ObtainNatureProtocol;
}

}  // namespace

// A missing entry and a false one both mean locked.
bool PlantV3ProtocolUnlockState::IsUnlocked(ProtocolType protocolType) {
  const auto& unlocked = Account::Instance()->AccountGameData->MvpStrategy;
  const auto found = unlocked.find(PlantV3EnumUtility::ToLegacyColor(protocolType));
  return found != unlocked.end() && found->second;
}

void PlantV3ProtocolUnlockState::Unlock(ProtocolType protocolType, bool saveNow) {
  // Read before the flag is set, or the achievement below would never be pushed. Unlocking again
  // pushes nothing.
  const bool wasUnlocked = IsUnlocked(protocolType);
  Account::Instance()->AccountGameData->MvpStrategy[PlantV3EnumUtility::ToLegacyColor(protocolType)] = true;
  if (!wasUnlocked) AchievementMgr::Instance()->Push(UnlockAchievement(protocolType), 1);
  if (saveNow) Account::Instance()->Save(SaveData::Game);
}

bool PlantV3ProtocolUnlockState::TryUnlockByGold(ProtocolType protocolType, int goldCost, std::string& failureMessage) {
  failureMessage.clear();
  if (IsUnlocked(protocolType)) return true;
  // A negative price becomes 0; otherwise the event below would add gold instead of taking it.
  const int cost = std::max(0, goldCost);
  if (Account::Instance()->AccountGameData->GoldCurrency() < cost) {
    failureMessage = FormatText("金币不足，需要{0}金币", cost);
    return false;
  }
  EventManager::Instance()->SendEvent(GameEventCode::AddGold, -cost, false);
  // Comes after the charge, so that the save in Unlock follows both changes.
  Unlock(protocolType, true);
  return true;
}

std::string PlantV3ProtocolUnlockState::GetLockedMessage(ProtocolType protocolType) {
  return "请先解锁" + ProtocolDisplayName(protocolType);
}

int PlantV3ProtocolAdUnlockPolicy::GetUnlockedProtocolCount() {
  return int(std::ranges::count_if(AllProtocols, PlantV3ProtocolUnlockState::IsUnlocked));
}

bool PlantV3ProtocolAdUnlockPolicy::HasRemainingAdUnlockChance() {
  // Only the second protocol can come from an advertisement: with none unlocked there is no chance
  // yet, and with two it is used up, even if the second was bought with gold.
  return GetUnlockedProtocolCount() == 1;
}

bool PlantV3ProtocolAdUnlockPolicy::CanUnlockByAd(ProtocolType protocolType) {
  return !PlantV3ProtocolUnlockState::IsUnlocked(protocolType) && HasRemainingAdUnlockChance();
}

bool PlantV3ProtocolAdUnlockPolicy::TryUnlockByAd(ProtocolType protocolType, std::string& failureMessage) {
  failureMessage.clear();
  // Tested before the chance, so a protocol already owned succeeds even when no chance remains.
  if (PlantV3ProtocolUnlockState::IsUnlocked(protocolType)) return true;
  if (!HasRemainingAdUnlockChance()) {
    failureMessage = AdChanceSpent;
    return false;
  }
  PlantV3ProtocolUnlockState::Unlock(protocolType, true);
  return true;
}

std::string PlantV3ProtocolAdUnlockPolicy::GetLockedMessage(ProtocolType protocolType) {
  if (PlantV3ProtocolUnlockState::IsUnlocked(protocolType)) return ProtocolDisplayName(protocolType) + "已解锁";
  if (HasRemainingAdUnlockChance()) return "观看广告可解锁" + ProtocolDisplayName(protocolType);
  return std::string(AdChanceSpent);
}

}  // namespace sprout
