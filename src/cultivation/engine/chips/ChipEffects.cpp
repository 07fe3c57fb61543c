/*
 * Holds the effects of the protocol chips, each split into a test and an action. CanTrigger
 * answers for a moment of the run, and for some chips also for the protocol or the card's suit.
 * Trigger then writes its adjustment into the shared context and marks the chip as triggered.
 * Trigger does not repeat those tests, and its last branch often stands for whatever CanTrigger
 * let through, so the two must be changed together. Scales are multiplied and bonuses added, so
 * that several chips can work on one context.
 */
#include "cultivation/engine/chips/ChipEffects.h"

#include <algorithm>
#include <initializer_list>

namespace sprout {
namespace {

using enum PlantV3ProtocolChipTriggerType;

constexpr std::string_view CardCritText = "底分暴击";
constexpr std::string_view TagCritText = "标签暴击";
constexpr std::string_view HitCritText = "抽卡暴击";

bool IsOneOf(PlantV3ProtocolChipTriggerType trigger, std::initializer_list<PlantV3ProtocolChipTriggerType> wanted) {
  return std::ranges::find(wanted, trigger) != wanted.end();
}

}  // namespace

void BaseScoreBoostChip::Init(const PlantV3ProtocolChipDefinition& definition, PlantV3ProtocolChipArgs args) {
  // The base takes over the arguments first: the parameter is moved from here, and the reads below
  // go through the Args member.
  ProtocolChipEffectBase::Init(definition, std::move(args));
  _suit = Args.GetSuit("suit", CardSuit::Root);
  _multiplier = Args.GetFloat("multiplier", 1.5f);
}

bool BaseScoreBoostChip::CanTrigger(PlantV3ProtocolChipTriggerType trigger,
                                    const PlantV3ProtocolChipContext& context) const {
  // Card is checked for null before its suit is read, so the chip stays silent when the context
  // carries no card.
  return trigger == BeforeCardBaseScoreApply && context.Card && context.Card->Suit == _suit;
}

void BaseScoreBoostChip::Trigger(PlantV3ProtocolChipTriggerType, PlantV3ProtocolChipContext& context) const {
  // Multiplied rather than set, so two such chips at 1.5 make 2.25.
  context.CardBaseScoreMultiplier *= _multiplier;
  MarkTriggered(context);
}

bool EvolutionAndCardCritChip::CanTrigger(PlantV3ProtocolChipTriggerType trigger,
                                          const PlantV3ProtocolChipContext&) const {
  return IsOneOf(trigger, {BeforeFinalEvolutionResolve, BeforeCardBaseScoreApply});
}

void EvolutionAndCardCritChip::Trigger(PlantV3ProtocolChipTriggerType trigger,
                                       PlantV3ProtocolChipContext& context) const {
  // The evolution bonus is certain, while the card score has to win a roll. A lost roll changes
  // nothing in the context and leaves the chip unmarked.
  if (trigger == BeforeFinalEvolutionResolve) {
    context.EvolutionChanceBonus += Args.GetFloat("evolution", 0.15f);
    MarkTriggered(context);
  } else if (context.Roll01() <= Args.GetFloat("chance", 0.5f)) {
    context.CardBaseScoreMultiplier *= Args.GetFloat("multiplier", 2);
    MarkTriggered(context, CardCritText);
  }
}

bool ExtraFertilizerCardsChip::CanTrigger(PlantV3ProtocolChipTriggerType trigger,
                                          const PlantV3ProtocolChipContext&) const {
  return trigger == BeforeSettlementCardsBuilt;
}

void ExtraFertilizerCardsChip::Trigger(PlantV3ProtocolChipTriggerType, PlantV3ProtocolChipContext& context) const {
  // The upper argument is passed one higher than max, so the defaults hand RangeInt 3 and 6. The
  // result is added to the cards other chips have already given.
  context.ExtraFertilizerCardCount += context.RangeInt(Args.GetInt("min", 3), Args.GetInt("max", 5) + 1);
  MarkTriggered(context);
}

bool RainbowUniversalChip::CanTrigger(PlantV3ProtocolChipTriggerType trigger, const PlantV3ProtocolChipContext&) const {
  // There is no protocol test here, so the chip answers in whichever protocol raises one of these
  // moments.
  return IsOneOf(trigger,
                 {AfterNaturalTagBuilt, BeforePrecisionStandResolve, BeforeProtocolFinish, BeforeSettlementCardsBuilt});
}

void RainbowUniversalChip::Trigger(PlantV3ProtocolChipTriggerType trigger, PlantV3ProtocolChipContext& context) const {
  if (trigger == BeforeProtocolFinish) {
    context.AddProtocolMultiplier += Args.GetFloat("bonus", 2.5f);
    MarkTriggered(context);
  } else if (trigger == BeforeSettlementCardsBuilt) {
    context.ExtraFertilizerCardCount += Args.GetInt("count", 5);
    MarkTriggered(context);
  } else {
    // Reached by AfterNaturalTagBuilt and BeforePrecisionStandResolve, the two moments not handled
    // above. A further trigger added to CanTrigger would also scale the tag unless it got its own
    // branch. Unlike the tag scaling of PrecisionRainbowChip, this one needs no roll.
    context.TagMultiplierScale *= Args.GetFloat("tagScale", 2);
    MarkTriggered(context, TagCritText);
  }
}

bool NaturalTagBonusChip::CanTrigger(PlantV3ProtocolChipTriggerType trigger,
                                     const PlantV3ProtocolChipContext& context) const {
  // The value is added to the tag, whereas the rainbow chips scale it.
  return IsProtocol(context, ProtocolType::Natural) && trigger == AfterNaturalTagBuilt;
}

void NaturalTagBonusChip::Trigger(PlantV3ProtocolChipTriggerType, PlantV3ProtocolChipContext& context) const {
  context.AddTagValue += GetLevelledValue(context, "base", 0.5f, 0.15f);
  MarkTriggered(context);
}

bool NaturalNoPeekPenaltyChip::CanTrigger(PlantV3ProtocolChipTriggerType trigger,
                                          const PlantV3ProtocolChipContext& context) const {
  // BeforeSettlementCardsBuilt is not tied to one protocol, as chips without a protocol test
  // answer it too. The Natural test is what keeps this chip from giving cards in the other
  // protocols.
  return IsProtocol(context, ProtocolType::Natural) &&
         IsOneOf(trigger, {BeforeNaturalResolve, BeforeSettlementCardsBuilt});
}

void NaturalNoPeekPenaltyChip::Trigger(PlantV3ProtocolChipTriggerType trigger,
                                       PlantV3ProtocolChipContext& context) const {
  if (trigger == BeforeNaturalResolve) {
    context.SuppressNaturalPeekPenalty = true;
  } else {
    // Only BeforeSettlementCardsBuilt gets here, since CanTrigger lets through just the two
    // moments.
    context.ExtraFertilizerCardCount += Args.GetInt("count", 3);
  }
  MarkTriggered(context);
}

bool NaturalCloseLossWinChip::CanTrigger(PlantV3ProtocolChipTriggerType trigger,
                                         const PlantV3ProtocolChipContext& context) const {
  return IsProtocol(context, ProtocolType::Natural) &&
         IsOneOf(trigger, {BeforeNaturalResolve, BeforeSettlementCardsBuilt});
}

void NaturalCloseLossWinChip::Trigger(PlantV3ProtocolChipTriggerType trigger,
                                      PlantV3ProtocolChipContext& context) const {
  if (trigger == BeforeNaturalResolve) {
    // Set whether or not the player has peeked; the bonus below is what depends on the peek count.
    context.SuppressNaturalPeekPenalty = true;
    // Paid once however many peeks there were: a count of 1 and a count of 3 both add 1 by
    // default.
    if (context.PeekCount > 0) context.AddProtocolMultiplier += Args.GetFloat("peekBonus", 1);
    // The threshold itself counts, so by default a distance of 5 forces the win and 6 does not.
    // This is independent of the peek bonus, and both can apply to the same resolve.
    if (context.NaturalPointDistance <= Args.GetInt("threshold", 5)) context.ForceWin = true;
  } else {
    context.ExtraFertilizerCardCount += Args.GetInt("count", 5);
  }
  MarkTriggered(context);
}

bool PrecisionTagBonusChip::CanTrigger(PlantV3ProtocolChipTriggerType trigger,
                                       const PlantV3ProtocolChipContext& context) const {
  return IsProtocol(context, ProtocolType::Precision) && trigger == BeforePrecisionStandResolve;
}

void PrecisionTagBonusChip::Trigger(PlantV3ProtocolChipTriggerType, PlantV3ProtocolChipContext& context) const {
  context.AddTagValue += GetLevelledValue(context, "base", 0.5f, 0.2f);
  MarkTriggered(context);
}

bool PrecisionLimitAndHitCritChip::CanTrigger(PlantV3ProtocolChipTriggerType trigger,
                                              const PlantV3ProtocolChipContext& context) const {
  return IsProtocol(context, ProtocolType::Precision) &&
         IsOneOf(trigger, {BeforePrecisionHit, AfterPrecisionHit, BeforeFinalEvolutionResolve});
}

void PrecisionLimitAndHitCritChip::Trigger(PlantV3ProtocolChipTriggerType trigger,
                                           PlantV3ProtocolChipContext& context) const {
  // The point limit and the evolution bonus are certain. The roll is made only for
  // AfterPrecisionHit, the one moment left, so the other two draw no random number.
  if (trigger == BeforePrecisionHit) {
    context.PointLimitBonus += Args.GetInt("limit", 3);
    MarkTriggered(context);
  } else if (trigger == BeforeFinalEvolutionResolve) {
    context.EvolutionChanceBonus += Args.GetFloat("evolution", 0.15f);
    MarkTriggered(context);
  } else if (context.Roll01() <= GetLevelledValue(context, "chance", 0.5f, 0.05f)) {
    // A won roll doubles the scale by default, on top of what other chips have put there. A lost
    // one leaves it as it was, with no text shown for it.
    context.HitMultiplierScale *= Args.GetFloat("multiplier", 2);
    MarkTriggered(context, HitCritText);
  }
}

bool PrecisionRainbowChip::CanTrigger(PlantV3ProtocolChipTriggerType trigger,
                                      const PlantV3ProtocolChipContext& context) const {
  return IsProtocol(context, ProtocolType::Precision) &&
         IsOneOf(trigger,
                 {BeforePrecisionHit, AfterPrecisionHit, BeforePrecisionStandResolve, BeforeSettlementCardsBuilt});
}

void PrecisionRainbowChip::Trigger(PlantV3ProtocolChipTriggerType trigger, PlantV3ProtocolChipContext& context) const {
  if (trigger == BeforePrecisionHit) {
    // Added to the limit, so together with the default 3 of PrecisionLimitAndHitCritChip it comes
    // to 10.
    context.PointLimitBonus += Args.GetInt("limit", 7);
    MarkTriggered(context);
  } else if (trigger == BeforeSettlementCardsBuilt) {
    context.ExtraFertilizerCardCount += Args.GetInt("count", 5);
    MarkTriggered(context);
  } else if (context.Roll01() <= GetLevelledValue(context, "chance", 0.6f, 0.04f)) {
    // Two moments share this roll and its odds. AfterPrecisionHit scales the hit, and
    // BeforePrecisionStandResolve, the only other one to get here, scales the tag. Each moment
    // rolls for itself, so winning one says nothing about the other.
    const bool isHit = trigger == AfterPrecisionHit;
    // A reference, so that the multiplication below changes the context and not a copy.
    float& scale = isHit ? context.HitMultiplierScale : context.TagMultiplierScale;
    scale *= Args.GetFloat("multiplier", 2);
    MarkTriggered(context, isHit ? HitCritText : TagCritText);
  }
}

bool ExtremeSuccessBonusChip::CanTrigger(PlantV3ProtocolChipTriggerType trigger,
                                         const PlantV3ProtocolChipContext& context) const {
  return IsProtocol(context, ProtocolType::Extreme) && trigger == AfterExtremeGuessSuccess;
}

void ExtremeSuccessBonusChip::Trigger(PlantV3ProtocolChipTriggerType, PlantV3ProtocolChipContext& context) const {
  // Added for each successful guess that triggers the chip, so by default three guesses on the
  // same context would add 3.
  context.AddProtocolMultiplier += Args.GetFloat("bonus", 1);
  MarkTriggered(context);
}

bool ExtremeFuseChip::CanTrigger(PlantV3ProtocolChipTriggerType trigger,
                                 const PlantV3ProtocolChipContext& context) const {
  return IsProtocol(context, ProtocolType::Extreme) &&
         IsOneOf(trigger, {BeforeExtremeGuessResolve, BeforeProtocolFinish, BeforeSettlementCardsBuilt});
}

void ExtremeFuseChip::Trigger(PlantV3ProtocolChipTriggerType trigger, PlantV3ProtocolChipContext& context) const {
  // Without a state there are no charges. The charge tests below therefore also guard the use of
  // State, which may be null.
  const int charges = context.State ? context.State->RemainingUses : 0;
  // Tested before the charges, because the settlement cards are given even when none are left.
  if (trigger == BeforeSettlementCardsBuilt) {
    context.ExtraFertilizerCardCount += Args.GetInt("count", 3);
    MarkTriggered(context);
  } else if (charges > 0 && trigger == BeforeProtocolFinish) {
    // Unused charges are paid out: 2 left at the default 10 add 20. The count is only read here,
    // not lowered.
    context.AddProtocolMultiplier += Args.GetFloat("bonusPerUse", 10) * float(charges);
    MarkTriggered(context);
  } else if (charges > 0) {
    // One charge is spent for each failure cancelled. With 1 left this guess is covered and the
    // count drops to 0; the next guess still passes CanTrigger, but then no branch applies and the
    // failure stands. The count lives in the context's state because Trigger is const and can't
    // keep it in the chip.
    --context.State->RemainingUses;
    context.CancelFailure = true;
    MarkTriggered(context, "错误抵消");
  }
}

}  // namespace sprout
