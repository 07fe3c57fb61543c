#pragma once

#include <optional>
#include <string_view>

#include "cultivation/engine/records/PlantV3Enums.h"

namespace sprout {

// The names by which protocols, traits and suits go in files and saves.
namespace PlantV3EnumUtility {

TraitType ToTrait(ProtocolType protocolType);
// "natural", "precision", "extreme" or "none".
std::string_view ToConfigKey(ProtocolType protocolType);
std::string_view ToConfigKey(TraitType traitType);
// The key of the account's tables: "BLUE" for Precision, "RED" for Extreme, and otherwise "GREEN".
std::string_view ToLegacyColor(ProtocolType protocolType);

// These mind neither letter case nor white space around the name.
ProtocolType ParseProtocol(std::string_view text);
TraitType ParseTrait(std::string_view text);
std::optional<CardSuit> ParseSuit(std::string_view text);

}  // namespace PlantV3EnumUtility

}  // namespace sprout
