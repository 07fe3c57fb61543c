#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/fields/Fields.h"

namespace sprout {

// What the game says about each turn of a protocol, by situation key. A key that no rule names, or whose lines are all
// blank, keeps its built-in text (see PlantV3ProtocolFeedbackResolver).
class PlantV3ProtocolFeedbackConfig : public Asset {
 public:
  struct TextRule {
    // Compared exactly.
    std::string Id;
    // For the designers; the game never reads it.
    std::string Note;
    // 0 or less keeps the situation's own scale.
    float Scale = 1;
    // One is chosen at random.
    std::vector<std::string> Lines;

    FIELDS(TextRule, Id, Note, Scale, Lines)
  };

  // Each returns a random line that is not blank of the first rule with that key, or an empty text.
  std::string PickNaturalResultText(std::string_view id) const { return PickText(NaturalResultRules, id); }
  std::string PickNaturalActionText(std::string_view id) const { return PickText(NaturalActionRules, id); }
  std::string PickPrecisionResultText(std::string_view id) const { return PickText(PrecisionResultRules, id); }
  std::string PickPrecisionActionText(std::string_view id) const { return PickText(PrecisionActionRules, id); }
  std::string PickExtremeGuessText(std::string_view id) const { return PickText(ExtremeGuessRules, id); }
  std::string PickExtremeResultText(std::string_view id) const { return PickText(ExtremeResultRules, id); }
  // Each returns that rule's scale, or 0 when there is no such rule.
  float PickNaturalResultScale(std::string_view id) const { return PickScale(NaturalResultRules, id); }
  float PickNaturalActionScale(std::string_view id) const { return PickScale(NaturalActionRules, id); }
  float PickPrecisionResultScale(std::string_view id) const { return PickScale(PrecisionResultRules, id); }
  float PickPrecisionActionScale(std::string_view id) const { return PickScale(PrecisionActionRules, id); }
  float PickExtremeGuessScale(std::string_view id) const { return PickScale(ExtremeGuessRules, id); }
  float PickExtremeResultScale(std::string_view id) const { return PickScale(ExtremeResultRules, id); }

  // Null for an empty key or when no rule has it.
  static const TextRule* FindRule(const std::vector<TextRule>& rules, std::string_view id);
  static std::string PickText(const std::vector<TextRule>& rules, std::string_view id);
  static float PickScale(const std::vector<TextRule>& rules, std::string_view id);
  // Up to six random draws for a line that is not blank, then the first such line in order; empty when all are blank.
  static std::string RandomNonEmptyElement(const std::vector<std::string>& values);

  std::vector<TextRule> NaturalResultRules;
  std::vector<TextRule> NaturalActionRules;
  std::vector<TextRule> PrecisionResultRules;
  std::vector<TextRule> PrecisionActionRules;
  std::vector<TextRule> ExtremeGuessRules;
  std::vector<TextRule> ExtremeResultRules;

  FIELDS(PlantV3ProtocolFeedbackConfig, NaturalResultRules, NaturalActionRules, PrecisionResultRules,
         PrecisionActionRules, ExtremeGuessRules, ExtremeResultRules)
};

}  // namespace sprout
