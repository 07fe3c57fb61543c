#pragma once

#include <span>

#include "cultivation/engine/protocols/IProtocolModule.h"

namespace sprout {

// The player draws towards a point limit, each safe card adding to the multiplier, then stands against a dealer who
// never draws. The caller stores the results in the run.
class PrecisionProtocol : public IProtocolModule {
 public:
  static constexpr int OpeningHandSize = 2;

  // The sum of the cards' points, an ace being 1.
  static int GetTotal(std::span<const PlantV3Card> cards);
  // What that many safe hits are worth together, without a chip.
  static float ResolveHitBonusTotal(const PrecisionProtocolConfig& config, int drawnCount);
  // What a win with this hand would give, without a chip or the dealer going over.
  static float GetPotentialMultiplier(const PlantV3ConfigData& config, std::span<const PlantV3Card> playerCards);

  sprout::ProtocolType ProtocolType() const override { return sprout::ProtocolType::Precision; }
  std::shared_ptr<ProtocolResult> Enter(PlantV3RunData& runData, const PlantV3ConfigData& config) const override;
  std::shared_ptr<ProtocolResult> Hit(PlantV3RunData& runData, const PlantV3ConfigData& config) const;
  std::shared_ptr<ProtocolResult> Stand(PlantV3RunData& runData, const PlantV3ConfigData& config) const;
  // Both are refused.
  std::shared_ptr<ProtocolResult> Guess(PlantV3RunData& runData, const PlantV3ConfigData& config,
                                        bool guessHigher) const override;
  std::shared_ptr<ProtocolResult> CashOut(PlantV3RunData& runData, const PlantV3ConfigData& config) const override;
};

}  // namespace sprout
