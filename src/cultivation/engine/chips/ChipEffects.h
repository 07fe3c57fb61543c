#pragma once

#include "cultivation/engine/chips/ProtocolChipEffectBase.h"

namespace sprout {

// Multiplies the points of the settlement's cards of one suit.
class BaseScoreBoostChip : public ProtocolChipEffectBase {
 public:
  void Init(const PlantV3ProtocolChipDefinition& definition, PlantV3ProtocolChipArgs args) override;
  bool CanTrigger(PlantV3ProtocolChipTriggerType trigger, const PlantV3ProtocolChipContext& context) const override;
  void Trigger(PlantV3ProtocolChipTriggerType trigger, PlantV3ProtocolChipContext& context) const override;

 protected:
  BaseScoreBoostChip() = default;

 private:
  CardSuit _suit = CardSuit::Root;
  float _multiplier = 1;
};

// These differ only in the arguments that they are given.
class LeafBaseScoreBoostChip : public BaseScoreBoostChip {};
class FruitBaseScoreBoostChip : public BaseScoreBoostChip {};
class RootBaseScoreBoostChip : public BaseScoreBoostChip {};

// Makes evolution likelier, and may double a settlement card.
class EvolutionAndCardCritChip : public ProtocolChipEffectBase {
 public:
  bool CanTrigger(PlantV3ProtocolChipTriggerType trigger, const PlantV3ProtocolChipContext& context) const override;
  void Trigger(PlantV3ProtocolChipTriggerType trigger, PlantV3ProtocolChipContext& context) const override;
};

// Adds a random number of cards to the settlement.
class ExtraFertilizerCardsChip : public ProtocolChipEffectBase {
 public:
  bool CanTrigger(PlantV3ProtocolChipTriggerType trigger, const PlantV3ProtocolChipContext& context) const override;
  void Trigger(PlantV3ProtocolChipTriggerType trigger, PlantV3ProtocolChipContext& context) const override;
};

// Scales the tags, and adds multiplier and cards, in any protocol.
class RainbowUniversalChip : public ProtocolChipEffectBase {
 public:
  bool CanTrigger(PlantV3ProtocolChipTriggerType trigger, const PlantV3ProtocolChipContext& context) const override;
  void Trigger(PlantV3ProtocolChipTriggerType trigger, PlantV3ProtocolChipContext& context) const override;
};

// Adds a tag to a Natural prediction that has any.
class NaturalTagBonusChip : public ProtocolChipEffectBase {
 public:
  bool CanTrigger(PlantV3ProtocolChipTriggerType trigger, const PlantV3ProtocolChipContext& context) const override;
  void Trigger(PlantV3ProtocolChipTriggerType trigger, PlantV3ProtocolChipContext& context) const override;
};

// Makes peeks free, and adds cards.
class NaturalNoPeekPenaltyChip : public ProtocolChipEffectBase {
 public:
  bool CanTrigger(PlantV3ProtocolChipTriggerType trigger, const PlantV3ProtocolChipContext& context) const override;
  void Trigger(PlantV3ProtocolChipTriggerType trigger, PlantV3ProtocolChipContext& context) const override;
};

// Rewards a peek, lets any prediction win when the hands are close, and adds cards.
class NaturalCloseLossWinChip : public ProtocolChipEffectBase {
 public:
  bool CanTrigger(PlantV3ProtocolChipTriggerType trigger, const PlantV3ProtocolChipContext& context) const override;
  void Trigger(PlantV3ProtocolChipTriggerType trigger, PlantV3ProtocolChipContext& context) const override;
};

// Adds a tag to a Precision win that has any.
class PrecisionTagBonusChip : public ProtocolChipEffectBase {
 public:
  bool CanTrigger(PlantV3ProtocolChipTriggerType trigger, const PlantV3ProtocolChipContext& context) const override;
  void Trigger(PlantV3ProtocolChipTriggerType trigger, PlantV3ProtocolChipContext& context) const override;
};

// Raises the point limit, may double a hit, and makes evolution likelier.
class PrecisionLimitAndHitCritChip : public ProtocolChipEffectBase {
 public:
  bool CanTrigger(PlantV3ProtocolChipTriggerType trigger, const PlantV3ProtocolChipContext& context) const override;
  void Trigger(PlantV3ProtocolChipTriggerType trigger, PlantV3ProtocolChipContext& context) const override;
};

// Raises the point limit far, may double hits and tags, and adds cards.
class PrecisionRainbowChip : public ProtocolChipEffectBase {
 public:
  bool CanTrigger(PlantV3ProtocolChipTriggerType trigger, const PlantV3ProtocolChipContext& context) const override;
  void Trigger(PlantV3ProtocolChipTriggerType trigger, PlantV3ProtocolChipContext& context) const override;
};

// Adds multiplier for each round of Extreme that is won.
class ExtremeSuccessBonusChip : public ProtocolChipEffectBase {
 public:
  bool CanTrigger(PlantV3ProtocolChipTriggerType trigger, const PlantV3ProtocolChipContext& context) const override;
  void Trigger(PlantV3ProtocolChipTriggerType trigger, PlantV3ProtocolChipContext& context) const override;
};

// Spends a charge to cancel a wrong guess, pays for those that are left at the end, and adds cards.
class ExtremeFuseChip : public ProtocolChipEffectBase {
 public:
  bool CanTrigger(PlantV3ProtocolChipTriggerType trigger, const PlantV3ProtocolChipContext& context) const override;
  void Trigger(PlantV3ProtocolChipTriggerType trigger, PlantV3ProtocolChipContext& context) const override;
};

// The same, for a definition with more charges.
class ExtremeRainbowFuseChip : public ExtremeFuseChip {};

}  // namespace sprout
