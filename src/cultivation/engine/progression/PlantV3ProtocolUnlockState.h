#pragma once

#include <string>

#include "cultivation/engine/records/PlantV3Enums.h"

namespace sprout {

// Which protocols the account may enter. An unlock is for good.
namespace PlantV3ProtocolUnlockState {

inline constexpr int DefaultUnlockGoldCost = 50000;

bool IsUnlocked(ProtocolType protocolType);
void Unlock(ProtocolType protocolType, bool saveNow);
// True, and free, for one that is unlocked already.
bool TryUnlockByGold(ProtocolType protocolType, int goldCost, std::string& failureMessage);
std::string GetLockedMessage(ProtocolType protocolType);

}  // namespace PlantV3ProtocolUnlockState

// An account's second protocol, and only that one, may be unlocked by watching an ad.
namespace PlantV3ProtocolAdUnlockPolicy {

int GetUnlockedProtocolCount();
bool HasRemainingAdUnlockChance();
bool CanUnlockByAd(ProtocolType protocolType);
// For when the ad has been watched.
bool TryUnlockByAd(ProtocolType protocolType, std::string& failureMessage);
std::string GetLockedMessage(ProtocolType protocolType);

}  // namespace PlantV3ProtocolAdUnlockPolicy

}  // namespace sprout
