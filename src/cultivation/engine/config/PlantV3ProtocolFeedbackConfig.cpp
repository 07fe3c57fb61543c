/*
 * Finds the feedback rule for a situation key and returns its scale or one of its lines. Text and
 * scale are looked up separately, and both use the first rule that matches.
 */
#include "cultivation/engine/config/PlantV3ProtocolFeedbackConfig.h"

#include "engine/core/Strings.h"
#include "engine/system/Random.h"

namespace sprout {

namespace {

constexpr int RandomDraws = 6;

}  // namespace

const PlantV3ProtocolFeedbackConfig::TextRule* PlantV3ProtocolFeedbackConfig::FindRule(
    const std::vector<TextRule>& rules, std::string_view id) {
  if (id.empty()) return nullptr;
  for (const TextRule& rule : rules) {
    if (rule.Id == id) return &rule;
  }
  return nullptr;
}

std::string PlantV3ProtocolFeedbackConfig::PickText(const std::vector<TextRule>& rules, std::string_view id) {
  const TextRule* rule = FindRule(rules, id);
  return rule ? RandomNonEmptyElement(rule->Lines) : std::string();
}

float PlantV3ProtocolFeedbackConfig::PickScale(const std::vector<TextRule>& rules, std::string_view id) {
  const TextRule* rule = FindRule(rules, id);
  return rule ? rule->Scale : 0;
}

std::string PlantV3ProtocolFeedbackConfig::RandomNonEmptyElement(const std::vector<std::string>& values) {
  if (values.empty()) return {};
  // Random draws keep the choice even among the filled lines. If 3 of 4 lines are blank, six even
  // draws all miss about 18% of the time (0.75 to the sixth power), and the scan below then finds
  // the filled one.
  for (int draw = 0; draw < RandomDraws; ++draw) {
    const std::string& value = values[Random::Range(0, int(values.size()))];
    if (!IsBlank(value)) return value;
  }
  for (const std::string& value : values) {
    if (!IsBlank(value)) return value;
  }
  return {};
}

}  // namespace sprout
