/*
 * Keeps skill levels per protocol and named counters in ordered maps. Reads never add an entry and
 * fall back to a default, while writes create what is missing; an empty protocol or key is ignored
 * by both.
 */
#include "plants/skills/SkillData.h"

#include <algorithm>

namespace sprout {

std::optional<SkillSaveState> SkillData::GetSkillState(std::string_view protocolId, int triggerLevel) const {
  if (protocolId.empty() || !ProtocolSkillLevels.contains(protocolId)) return std::nullopt;
  const std::vector<SkillSaveState>& states = ProtocolSkillLevels.at(protocolId);
  const auto state = std::ranges::find(states, triggerLevel, &SkillSaveState::triggerLevel);
  // A copy goes out, so changing it does not touch the stored state.
  return state == states.end() ? std::nullopt : std::optional(*state);
}

int SkillData::GetSkillLevel(std::string_view protocolId, int triggerLevel) const {
  const std::optional<SkillSaveState> state = GetSkillState(protocolId, triggerLevel);
  return state ? state->currentLevel : 0;
}

void SkillData::SetSkillLevel(std::string_view protocolId, int triggerLevel, int level,
                              std::string_view optionalSkillName) {
  if (protocolId.empty()) return;
  // Adds an empty list for a protocol that is written for the first time.
  std::vector<SkillSaveState>& states = ProtocolSkillLevels[protocolId];
  const auto found = std::ranges::find(states, triggerLevel, &SkillSaveState::triggerLevel);
  SkillSaveState& state = found == states.end() ? states.emplace_back() : *found;
  state.triggerLevel = triggerLevel;
  // A level of -2 is stored as 0 and, like 0 itself, locks the skill again.
  state.currentLevel = std::max(level, 0);
  state.isUnlocked = level > 0;
  if (!optionalSkillName.empty()) state.skillName = optionalSkillName;
}

int SkillData::GetCustomInt(std::string_view key, int defaultValue) const {
  return !key.empty() && CustomIntValues.contains(key) ? CustomIntValues.at(key) : defaultValue;
}

void SkillData::SetCustomInt(std::string_view key, int value) {
  if (!key.empty()) CustomIntValues[key] = value;
}

}  // namespace sprout
