#include "cultivation/engine/progression/PlantV3ProtocolUnlockState.h"

#include "cultivation/engine/rules/PlantV3EnumUtility.h"
#include "game/startup/account/Account.h"

namespace sprout::PlantV3ProtocolUnlockState {

bool IsUnlocked(ProtocolType protocolType) {
  const auto& unlocks = Account::Instance()->AccountGameData->MvpStrategy;
  const auto found = unlocks.find(PlantV3EnumUtility::ToLegacyColor(protocolType));
  return found != unlocks.end() && found->second;
}

}  // namespace sprout::PlantV3ProtocolUnlockState
