/*
 * Turns the designers' rules into the finished content of a title card. A rank card looks up its
 * rule, picks its words at random and fills them into formats, while an evolution card takes ready
 * texts and adds the evolution look. Both clear the content before filling it, so nothing from an
 * earlier card remains.
 */
#include "cultivation/screens/settlement/PlantV3FinalPresentationConfig.h"

#include <stdexcept>

#include "cultivation/engine/config/PlantV3ProtocolFeedbackConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace sprout {

namespace {

// A format from the configuration that cannot be filled is shown as it is written, and said once in the log.
template <class... Args>
std::string FillOrKeep(std::string_view format, const Args&... arguments) {
  // Only invalid_argument is caught here; any other exception passes on to the caller.
  try {
    return FormatText(format, arguments...);
  } catch (const std::invalid_argument& error) {
    Log::Warning("PlantV3FinalPresentationConfig: cannot fill \"{}\": {}", format, error.what());
    return std::string(format);
  }
}

}  // namespace

const PlantV3FinalPresentationConfig::RankRule* PlantV3FinalPresentationConfig::FindRule(PlantV3Rank rank) const {
  for (const std::shared_ptr<RankRule>& rule : rankRules) {
    if (rule && rule->Rank == rank) return rule.get();
  }
  return nullptr;
}

bool PlantV3FinalPresentationConfig::TryBuildContent(PlantV3Rank rank, std::string_view plantName,
                                                     Content& content) const {
  content = {};
  const RankRule* rule = FindRule(rank);
  if (!rule) return false;
  // Picked anew on each call, so two calls for the same rank and plant can give different cards.
  // Build the content once and pass it on.
  const std::string titleWord = PlantV3ProtocolFeedbackConfig::RandomNonEmptyElement(rule->TitleWords);
  const std::string subtitle = PlantV3ProtocolFeedbackConfig::RandomNonEmptyElement(rule->Subtitles);
  // With the default format, the word "A" and the plant "B" give "A的B".
  const std::string_view format = IsBlank(rule->TitleFormat) ? DefaultTitleFormat : rule->TitleFormat;
  content._title = FillOrKeep(format, titleWord, plantName);
  content._subtitle = subtitle.empty() ? std::string() : FillOrKeep(subtitle, plantName);
  content._titleFontSize = rule->TitleFontSize;
  content._titleColor = rule->TitleColor;
  content._subtitleFontSize = rule->SubtitleFontSize;
  content._subtitleColor = rule->SubtitleColor;
  return true;
}

bool PlantV3FinalPresentationConfig::TryBuildEvolutionContent(std::string_view title, std::string_view subtitle,
                                                              Content& content) const {
  const EvolutionRule& rule = evolutionRule;
  // The content is cleared before the texts are copied, so title and subtitle must not be views of
  // its own strings.
  content = {};
  content._title = std::string(title);
  content._subtitle = std::string(subtitle);
  content._titleFontSize = rule.TitleFontSize;
  content._titleColor = rule.TitleColor;
  content._subtitleFontSize = rule.SubtitleFontSize;
  content._subtitleColor = rule.SubtitleColor;
  // Only this card sets a material. A rank card leaves it null, which tells the tip to use the
  // title's own.
  content._titleMaterial = rule.TitleMaterial;
  content._titleEffectIntensity = rule.TitleEffectIntensity;
  content._pearlWhite = rule.PearlWhite;
  content._softBlue = rule.SoftBlue;
  content._softPink = rule.SoftPink;
  return true;
}

}  // namespace sprout
