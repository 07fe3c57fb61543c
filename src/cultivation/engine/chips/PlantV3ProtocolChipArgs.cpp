/*
 * Splits a chip's argument text once into trimmed pairs, which the typed getters parse afresh on
 * each call.
 */
#include "cultivation/engine/chips/PlantV3ProtocolChipArgs.h"

#include "cultivation/engine/rules/PlantV3EnumUtility.h"
#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"

namespace sprout {

PlantV3ProtocolChipArgs PlantV3ProtocolChipArgs::Parse(std::string_view raw) {
  PlantV3ProtocolChipArgs args;
  for (const std::string& part : Split(raw, ';')) {
    const std::vector<std::string> pieces = Split(part, '=');
    // Only the first two pieces count, so "a=b=c" stores "b" under "a". A blank key is dropped,
    // but a blank value is kept.
    if (pieces.size() >= 2 && !IsBlank(pieces[0])) args._values[Trim(pieces[0])] = Trim(pieces[1]);
  }
  return args;
}

std::string PlantV3ProtocolChipArgs::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = _values.find(key);
  return found == _values.end() ? std::string(fallback) : found->second;
}

int PlantV3ProtocolChipArgs::GetInt(std::string_view key, int fallback) const {
  // A missing key becomes empty text here and goes through the same parse as a written value.
  return ParseInt(GetString(key)).value_or(fallback);
}

float PlantV3ProtocolChipArgs::GetFloat(std::string_view key, float fallback) const {
  return ParseFloat(GetString(key)).value_or(fallback);
}

CardSuit PlantV3ProtocolChipArgs::GetSuit(std::string_view key, CardSuit fallback) const {
  return PlantV3EnumUtility::ParseSuit(GetString(key)).value_or(fallback);
}

}  // namespace sprout
