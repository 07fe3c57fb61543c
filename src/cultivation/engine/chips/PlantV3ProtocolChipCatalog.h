#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cultivation/engine/chips/PlantV3ProtocolChipDefinition.h"
#include "cultivation/engine/progression/PlantV3ProgressionResolver.h"

namespace sprout {

// Every chip there is, and which of them the institute has unlocked. It is read on first use, and its definitions
// stay where they are until the game shuts down.
namespace PlantV3ProtocolChipCatalog {

const std::vector<PlantV3ProtocolChipDefinition>& Definitions();
inline const std::vector<PlantV3ProtocolChipDefinition>& All() {
  return Definitions();
}
// Null when there is none.
const PlantV3ProtocolChipDefinition* Get(std::string_view id);

// Common chips always are. Each level from 2 to 10 unlocks one more, beginning with the protocols that the account has.
bool IsUnlocked(const PlantV3ProtocolChipDefinition& definition,
                const PlantV3ProgressionResolver::Snapshot* progression);
// All that are, in the catalog's order.
std::vector<const PlantV3ProtocolChipDefinition*> GetUnlocked(const PlantV3ProgressionResolver::Snapshot* progression);
// In the order in which they unlock.
std::vector<std::string> ResolveNewlyUnlockedChipIds(int oldLabLevel, int newLabLevel);

}  // namespace PlantV3ProtocolChipCatalog

}  // namespace sprout
