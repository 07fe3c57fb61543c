/*
 * Hands the text and tone to the resolver, which wraps the text in a colour tag.
 */
#include "cultivation/engine/feedback/PlantV3ProtocolFeedbackData.h"

#include "cultivation/engine/feedback/PlantV3ProtocolFeedbackResolver.h"

namespace sprout {

std::string PlantV3ProtocolFeedbackData::ColoredText() const {
  return PlantV3ProtocolFeedbackResolver::BuildColoredText(Text, Tone);
}

}  // namespace sprout
