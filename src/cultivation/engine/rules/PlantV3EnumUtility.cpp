/*
 * Translates protocols, traits and suits to text and back. A protocol's key is found through its
 * trait, and parsing compares the text with those same keys, so writing and reading share one
 * spelling. Suits go by their enum names instead.
 */
#include "cultivation/engine/rules/PlantV3EnumUtility.h"

#include "engine/core/Strings.h"

namespace sprout::PlantV3EnumUtility {

TraitType ToTrait(ProtocolType protocolType) {
  if (protocolType == ProtocolType::Natural) return TraitType::Natural;
  if (protocolType == ProtocolType::Precision) return TraitType::Precision;
  return protocolType == ProtocolType::Extreme ? TraitType::Extreme : TraitType::None;
}

std::string_view ToConfigKey(ProtocolType protocolType) {
  return ToConfigKey(ToTrait(protocolType));
}

std::string_view ToConfigKey(TraitType traitType) {
  if (traitType == TraitType::Natural) return "natural";
  if (traitType == TraitType::Precision) return "precision";
  return traitType == TraitType::Extreme ? "extreme" : "none";
}

// This cannot be turned back: None gives "GREEN" just as Natural does.
std::string_view ToLegacyColor(ProtocolType protocolType) {
  if (protocolType == ProtocolType::Extreme) return "RED";
  return protocolType == ProtocolType::Precision ? "BLUE" : "GREEN";
}

// Unknown text, empty text and "none" all give None, so a caller cannot tell a bad name from a
// missing one.
ProtocolType ParseProtocol(std::string_view text) {
  for (const ProtocolType protocol : {ProtocolType::Natural, ProtocolType::Precision, ProtocolType::Extreme}) {
    if (EqualsIgnoreCase(Trim(text), ToConfigKey(protocol))) return protocol;
  }
  return ProtocolType::None;
}

// Goes by way of the protocol, which works because both enums share their keys.
TraitType ParseTrait(std::string_view text) {
  return ToTrait(ParseProtocol(text));
}

// Unlike a protocol, a suit has no value here that means none, so unknown text gives an empty
// optional.
std::optional<CardSuit> ParseSuit(std::string_view text) {
  for (const CardSuit suit : {CardSuit::Root, CardSuit::Leaf, CardSuit::Fruit, CardSuit::Wild}) {
    if (EqualsIgnoreCase(Trim(text), EnumName(suit))) return suit;
  }
  return std::nullopt;
}

}  // namespace sprout::PlantV3EnumUtility
