/*
 * Puts workable numbers in place of protocol settings that are zero or negative.
 */
#include "cultivation/engine/config/ProtocolConfigs.h"

#include <algorithm>

#include "cultivation/engine/config/Repairs.h"

namespace sprout {

void ProtocolConfigSet::EnsureDefaults() {
  RepairIfNotPositive(natural.entryCostFactor, 1);

  RepairIfNotPositive(precision.entryCostFactor, 1);
  RepairIfNotPositive(precision.pointLimit, PrecisionProtocolConfig().pointLimit);
  RepairIfNotPositive(precision.perfectPoint, PrecisionProtocolConfig().perfectPoint);

  RepairIfNotPositive(extreme.cashoutMinRounds, 1);
  RepairIfNotPositive(extreme.maxRounds, ExtremeProtocolConfig().maxRounds);
  // Both are at least 1 by now, so the result lies within 1 to maxRounds: 5 against 3 becomes 3.
  extreme.cashoutMinRounds = std::min(extreme.cashoutMinRounds, extreme.maxRounds);
  RepairIfNotPositive(extreme.entryCostFactor, 1);
}

}  // namespace sprout
