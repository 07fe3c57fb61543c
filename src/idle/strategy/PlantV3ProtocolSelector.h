#pragma once

#include <array>

#include "cultivation/engine/records/PlantV3RunData.h"

namespace sprout {

// Which protocol the idle robot enters: the run's trait when the account has it, else a pick among those it has that
// stays the same for the run.
class PlantV3ProtocolSelector {
 public:
  static constexpr std::array s_ProtocolOrder{ProtocolType::Natural, ProtocolType::Precision, ProtocolType::Extreme};

  static ProtocolType ResolveProtocol(const PlantV3RunData* runData);
  static ProtocolType ResolveTraitOrUnlockedRandomProtocol(ProtocolType traitProtocol, int stableSeed);
  // None when no protocol is unlocked.
  static ProtocolType ResolveStableRandomUnlockedProtocol(int stableSeed);
};

}  // namespace sprout
