#pragma once

#include "cultivation/engine/records/PlantV3Enums.h"

namespace sprout {

// Which protocols the account may enter.
namespace PlantV3ProtocolUnlockState {

bool IsUnlocked(ProtocolType protocolType);

}  // namespace PlantV3ProtocolUnlockState

}  // namespace sprout
