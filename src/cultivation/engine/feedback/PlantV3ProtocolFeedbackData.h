#pragma once

#include <string>

#include "engine/core/Strings.h"
#include "engine/fields/Fields.h"

namespace sprout {

// The colour class of a protocol's exclamation or multiplier tag.
enum class PlantV3ProtocolFeedbackTone { Good, Bad, Neutral, Warn };
ENUM_NAMES(PlantV3ProtocolFeedbackTone, Good, Bad, Neutral, Warn)

// One exclamation over the protocol stage. The empty one (no text, Good, scale 0) shows nothing.
struct PlantV3ProtocolFeedbackData {
  std::string Text;
  PlantV3ProtocolFeedbackTone Tone = PlantV3ProtocolFeedbackTone::Good;
  float Scale = 0;

  bool HasText() const { return !IsBlank(Text); }
  // The text in its tone's colour tag.
  std::string ColoredText() const;
};

}  // namespace sprout
