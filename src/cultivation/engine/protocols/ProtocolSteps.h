#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cultivation/engine/chips/PlantV3ProtocolChipContext.h"

namespace sprout {

// What the three card games do alike.
namespace ProtocolSteps {

inline constexpr std::string_view RetainedReason = "保留已获得倍率";

// Clears the table for a new game.
void Begin(PlantV3RunData& runData, ProtocolType protocolType);
// The run's protocol multiplier, which counts as no less than 0.
float EarnedMultiplier(const PlantV3RunData& runData);

// A result that leaves the run's multiplier as it is.
std::shared_ptr<ProtocolResult> NewResult(const PlantV3RunData& runData, ProtocolType protocolType,
                                          std::string message);
std::shared_ptr<ProtocolResult> Refuse(ProtocolType protocolType, std::string_view message);
// Committed if it is a gain, and otherwise retained.
void ReportChange(ProtocolResult& result, float before, float after, std::string_view reason);
// Committed, with exactly `gain` as its delta.
void ReportGain(ProtocolResult& result, float before, float gain, std::string_view reason);

// A context for the action, holding the run's latest result.
PlantV3ProtocolChipContext NewChipContext(const PlantV3RunData& runData, PlantV3ProtocolFeedbackAction action);
// Lets the chip scale the tags and add one of its own. With no tags it is not asked.
void ApplyTagChip(PlantV3RunData& runData, const PlantV3ConfigData& config, ProtocolType protocolType,
                  PlantV3ProtocolChipTriggerType trigger, PlantV3ProtocolChipContext& context,
                  std::vector<ProtocolBonusTag>& tags);
float SumOfTags(std::span<const ProtocolBonusTag> tags);

std::vector<PlantV3Card> Joined(std::span<const PlantV3Card> first, std::span<const PlantV3Card> second);
std::vector<PlantV3Card> OpenCards(std::vector<PlantV3Card> cards);

}  // namespace ProtocolSteps

}  // namespace sprout
