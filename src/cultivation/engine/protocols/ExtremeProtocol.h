#pragma once

#include <vector>

#include "cultivation/engine/protocols/IProtocolModule.h"

namespace sprout {

// A row of cards, and a streak of guesses whether the next is higher or lower. The caller stores the results in the
// run; those of a wrong guess and of the end are stored here as well.
class ExtremeProtocol : public IProtocolModule {
 public:
  // Rounds count from 1.
  static float GetStageBonus(const PlantV3ConfigData& config, int round);
  static int GetCardCount(const PlantV3ConfigData& config);
  // For show: the multiplier does not come from them.
  static std::vector<ProtocolBonusTag> BuildRewardTags(const PlantV3RunData& runData, const PlantV3ConfigData& config,
                                                       int successfulRounds, bool includePerfectClear);

  sprout::ProtocolType ProtocolType() const override { return sprout::ProtocolType::Extreme; }
  std::shared_ptr<ProtocolResult> Enter(PlantV3RunData& runData, const PlantV3ConfigData& config) const override;
  std::shared_ptr<ProtocolResult> Guess(PlantV3RunData& runData, const PlantV3ConfigData& config,
                                        bool guessHigher) const override;
  std::shared_ptr<ProtocolResult> CashOut(PlantV3RunData& runData, const PlantV3ConfigData& config) const override;
};

}  // namespace sprout
