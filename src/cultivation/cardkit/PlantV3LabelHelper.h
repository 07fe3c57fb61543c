#pragma once

#include <string>
#include <string_view>

#include "cultivation/engine/chips/PlantV3ProtocolChipDefinition.h"
#include "cultivation/engine/records/PlantV3Enums.h"
#include "engine/core/Math.h"

namespace sprout {

// The labels of the run's screens: names of phases, suits and protocols, and multipliers in their colour.
namespace PlantV3LabelHelper {

inline constexpr std::string_view MultiplierNumberColorHex = "#FFE8A8";

std::string GetPhaseLabel(PlantV3Phase phase, ProtocolType protocolType);
std::string GetTraitLabel(TraitType trait);
std::string GetProtocolLabel(ProtocolType protocol);
std::string GetSuitLabel(CardSuit suit);
std::string GetNaturalPredictionLabel(NaturalPrediction prediction);
// Root, leaf and fruit by their index in the settlement.
std::string GetSettlementDimLabel(int index);
// "无" for a blank label.
std::string GetExtraLabel(std::string_view extraLabel);
// A plus sign only from 1 on.
std::string FormatSignedDelta(int value);
// At most two decimals, and none that are zero: 1.5, 2, 1.26.
std::string FormatMultiplierValue(float multiplier);
std::string ColorMultiplierText(std::string_view text);
// "+0.5倍", "-0.5倍", in the multiplier's colour.
std::string FormatSignedMultiplierText(float value);
// "X3", in the multiplier's colour.
std::string FormatTotalMultiplierText(float value);
// Empty for the common series.
std::string GetProtocolChipSeriesColorHex(PlantV3ProtocolChipSeries series);
// The name in its series' colour; bare for the common series.
std::string ColorProtocolChipName(std::string_view text, PlantV3ProtocolChipSeries series);
// Empty for no chip.
std::string ColorProtocolChipName(const PlantV3ProtocolChipDefinition* definition);
Color GetTraitAccentColor(TraitType trait);

}  // namespace PlantV3LabelHelper

}  // namespace sprout
