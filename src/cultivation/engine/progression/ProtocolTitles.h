#pragma once

#include <array>
#include <string>
#include <string_view>

#include "cultivation/engine/records/PlantV3Enums.h"

namespace sprout {

inline constexpr std::array AllProtocols{ProtocolType::Natural, ProtocolType::Precision, ProtocolType::Extreme};

// What the player calls a protocol. `otherwise` serves for no protocol.
inline std::string ProtocolDisplayName(ProtocolType protocolType, std::string_view otherwise = "自然协议") {
  if (protocolType == ProtocolType::Natural) return "自然协议";
  if (protocolType == ProtocolType::Precision) return "精密协议";
  return std::string(protocolType == ProtocolType::Extreme ? "极限协议" : otherwise);
}

}  // namespace sprout
