/*
 * Builds the results that the card games return and applies a chip's answer to their bonus tags.
 * NewResult and Refuse both start from Identified, so every result names its protocol. NewResult
 * fills the multiplier fields as unchanged, and ReportChange or ReportGain overwrites them
 * afterwards. Begin writes to the run directly, and ApplyTagChip hands it to the chip runtime; the
 * other functions read it at most.
 */
#include "cultivation/engine/protocols/ProtocolSteps.h"

#include <algorithm>

#include "cultivation/engine/chips/PlantV3ProtocolChipRuntime.h"
#include "cultivation/engine/rules/PlantV3EnumUtility.h"

namespace sprout::ProtocolSteps {
namespace {

std::shared_ptr<ProtocolResult> Identified(ProtocolType protocolType) {
  auto result = std::make_shared<ProtocolResult>();
  result->ProtocolId = PlantV3EnumUtility::ToConfigKey(protocolType);
  result->ProtocolType = protocolType;
  return result;
}

}  // namespace

void Begin(PlantV3RunData& runData, ProtocolType protocolType) {
  // Comes first, so that the reset cannot undo the two assignments below.
  runData.ResetProtocolRuntime();
  runData.SelectedProtocol = protocolType;
  runData.CurrentPhase = PlantV3Phase::Protocol;
}

// A stored -0.5 is read as 0, whereas NewResult copies the stored value unclamped.
float EarnedMultiplier(const PlantV3RunData& runData) {
  return std::max(0.0f, runData.ProtocolMultiplier);
}

std::shared_ptr<ProtocolResult> NewResult(const PlantV3RunData& runData, ProtocolType protocolType,
                                          std::string message) {
  auto result = Identified(protocolType);
  result->Multiplier = runData.ProtocolMultiplier;
  result->ProtocolMultiplierBefore = runData.ProtocolMultiplier;
  result->ProtocolMultiplierAfter = runData.ProtocolMultiplier;
  result->Message = std::move(message);
  return result;
}

// Needs no run, so the multiplier fields keep their defaults.
std::shared_ptr<ProtocolResult> Refuse(ProtocolType protocolType, std::string_view message) {
  auto result = Identified(protocolType);
  result->Success = false;
  result->ErrorMessage = message;
  result->Message = message;
  return result;
}

// From 1.5 to 2 is committed with a delta of 0.5. An equal or lower value is retained with a delta
// of 0, though Multiplier still shows `after`.
void ReportChange(ProtocolResult& result, float before, float after, std::string_view reason) {
  const bool gains = after > before;
  result.Multiplier = after;
  result.ProtocolMultiplierBefore = before;
  result.ProtocolMultiplierAfter = after;
  result.ProtocolMultiplierDelta = gains ? after - before : 0;
  result.ProtocolMultiplierReason = reason;
  result.ProtocolMultiplierKind =
      gains ? PlantV3MultiplierChangeKind::Committed : PlantV3MultiplierChangeKind::Retained;
  result.IsProtocolMultiplierRetained = !gains;
}

void ReportGain(ProtocolResult& result, float before, float gain, std::string_view reason) {
  ReportChange(result, before, before + gain, reason);
  // Overrides what ReportChange worked out: a gain of 0 would have been marked as retained, and
  // subtracting floats could give a delta slightly off the gain.
  result.ProtocolMultiplierDelta = gain;
  result.ProtocolMultiplierKind = PlantV3MultiplierChangeKind::Committed;
  result.IsProtocolMultiplierRetained = false;
}

PlantV3ProtocolChipContext NewChipContext(const PlantV3RunData& runData, PlantV3ProtocolFeedbackAction action) {
  return {.ProtocolResult = runData.ProtocolResult, .Action = action};
}

void ApplyTagChip(PlantV3RunData& runData, const PlantV3ConfigData& config, ProtocolType protocolType,
                  PlantV3ProtocolChipTriggerType trigger, PlantV3ProtocolChipContext& context,
                  std::vector<ProtocolBonusTag>& tags) {
  if (tags.empty()) return;
  context.BonusTags = tags;
  PlantV3ProtocolChipRuntime::Trigger(runData, protocolType, &config, nullptr, trigger, context);
  // The context held the tags as they were before scaling, so they are not left there for the
  // caller.
  context.BonusTags = {};

  for (ProtocolBonusTag& tag : tags) {
    // A scale of 1 or less is ignored, so the chip can raise tags but not shrink them.
    if (context.TagMultiplierScale > 1) tag.Value *= context.TagMultiplierScale;
  }
  // Added after the loop, so the chip's own tag is not scaled. Tags of 0.5 and 0.3 with a scale of
  // 2 and an added 0.4 sum to 2. Without a State, a fixed id names the tag.
  if (context.AddTagValue > 0) {
    tags.push_back({context.State ? context.State->ChipId : "protocol-chip", "芯片增幅", context.AddTagValue});
  }
}

float SumOfTags(std::span<const ProtocolBonusTag> tags) {
  float sum = 0;
  for (const ProtocolBonusTag& tag : tags) {
    sum += tag.Value;
  }
  return sum;
}

// Keeps the order, with all of `first` ahead of `second`.
std::vector<PlantV3Card> Joined(std::span<const PlantV3Card> first, std::span<const PlantV3Card> second) {
  std::vector<PlantV3Card> cards;
  cards.reserve(first.size() + second.size());
  cards.insert(cards.end(), first.begin(), first.end());
  cards.insert(cards.end(), second.begin(), second.end());
  return cards;
}

// Takes its own copy to filter, so the caller's hand keeps its hidden cards.
std::vector<PlantV3Card> OpenCards(std::vector<PlantV3Card> cards) {
  std::erase_if(cards, [](const PlantV3Card& card) { return !card.IsOpen(); });
  return cards;
}

}  // namespace sprout::ProtocolSteps
