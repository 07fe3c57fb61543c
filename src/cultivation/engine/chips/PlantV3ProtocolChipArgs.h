#pragma once

#include <string>
#include <string_view>

#include "cultivation/engine/records/PlantV3Enums.h"
#include "engine/core/OrderedMap.h"

namespace sprout {

// The arguments of a chip's effect. A getter gives its fallback when the key is missing or the value does not parse.
class PlantV3ProtocolChipArgs {
 public:
  // From "suit=Leaf;multiplier=1.5". What is no pair is passed over, and the last of a key holds.
  static PlantV3ProtocolChipArgs Parse(std::string_view raw);

  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  int GetInt(std::string_view key, int fallback) const;
  float GetFloat(std::string_view key, float fallback) const;
  CardSuit GetSuit(std::string_view key, CardSuit fallback) const;

 private:
  OrderedMap<std::string, std::string> _values;
};

}  // namespace sprout
