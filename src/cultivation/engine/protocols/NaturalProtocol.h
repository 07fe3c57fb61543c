#pragma once

#include <optional>
#include <span>
#include <string>

#include "cultivation/engine/protocols/IProtocolModule.h"

namespace sprout {

// Two hands of three cards, mostly face down. The player may peek twice, then predicts which has the higher total,
// counted modulo 10. Every result but a refusal is also stored in the run.
class NaturalProtocol : public IProtocolModule {
 public:
  static constexpr int HandSize = 3;
  static constexpr int MaxPeekCount = 2;

  // What a hand's first two cards tell.
  struct NaturalPeekHint {
    std::string Title;
    std::string Detail;
    bool UsesThird = false;
  };

  static NaturalHandEvaluationData EvaluateHand(std::span<const PlantV3Card> hand);
  // Nothing until both of those cards are face up.
  static std::optional<NaturalPeekHint> GetPredictiveHint(std::span<const PlantV3Card> hand);
  static int GetRemainingPeekCount(const PlantV3RunData& runData);
  static bool CanPeekSide(const PlantV3RunData& runData, ProtocolSide side);
  // What a right prediction would give now, leaving out the hands' tags and the chip.
  static float GetSidePreviewMultiplier(const PlantV3RunData& runData, const PlantV3ConfigData& config);
  static float GetEqualPreviewMultiplier(const PlantV3RunData& runData, const PlantV3ConfigData& config);

  sprout::ProtocolType ProtocolType() const override { return sprout::ProtocolType::Natural; }
  std::shared_ptr<ProtocolResult> Enter(PlantV3RunData& runData, const PlantV3ConfigData& config) const override;
  std::shared_ptr<ProtocolResult> InspectSide(PlantV3RunData& runData, const PlantV3ConfigData& config,
                                              ProtocolSide side) const;
  std::shared_ptr<ProtocolResult> ChooseBlind(PlantV3RunData& runData, const PlantV3ConfigData& config) const;
  std::shared_ptr<ProtocolResult> ResolvePrediction(PlantV3RunData& runData, const PlantV3ConfigData& config,
                                                    NaturalPrediction prediction) const;
  // Both are refused.
  std::shared_ptr<ProtocolResult> Guess(PlantV3RunData& runData, const PlantV3ConfigData& config,
                                        bool guessHigher) const override;
  std::shared_ptr<ProtocolResult> CashOut(PlantV3RunData& runData, const PlantV3ConfigData& config) const override;
};

}  // namespace sprout
