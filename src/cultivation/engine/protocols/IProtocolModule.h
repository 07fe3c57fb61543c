#pragma once

#include <memory>

#include "cultivation/engine/config/PlantV3ConfigData.h"
#include "cultivation/engine/records/PlantV3RunData.h"

namespace sprout {

// The rules of one card game. A module has no state: all of it is in the run. It never changes the run's
// ProtocolMultiplier, but reports the change in its result, which is never null. A refusal changes nothing.
class IProtocolModule {
 public:
  virtual ~IProtocolModule() = default;

  virtual sprout::ProtocolType ProtocolType() const = 0;
  // Deals, or goes on with the cards that are on the table.
  virtual std::shared_ptr<ProtocolResult> Enter(PlantV3RunData& runData, const PlantV3ConfigData& config) const = 0;
  virtual std::shared_ptr<ProtocolResult> Guess(PlantV3RunData& runData, const PlantV3ConfigData& config,
                                                bool guessHigher) const = 0;
  virtual std::shared_ptr<ProtocolResult> CashOut(PlantV3RunData& runData, const PlantV3ConfigData& config) const = 0;
};

}  // namespace sprout
