/*
 * Runs a strategy's configured skills for a plant at the level the player has saved. Both entry
 * points find the strategy's tree, pick a skill, turn the level into parsed actions and hand these
 * to ExecuteParsedActions, where a SkillEffect applies each to the user data. They differ in
 * strictness: the bond skill ignores an unknown strategy and can run without a saved level, while
 * a node's skill throws for the one and is skipped for the other.
 */
#include "plants/skills/Specialability.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"
#include "game/startup/account/Account.h"
#include "game/startup/assets/GameConstConfig.h"
#include "plants/model/UserCultivateData.h"
#include "plants/skills/SkillData.h"
#include "plants/skills/SkillEffect.h"

namespace sprout {
namespace {

// Collects the values in argument order. For the key "Rate", the text " rate = 0.2 " yields "0.2";
// arguments that aren't text, or don't split into exactly two parts at '=', are passed over.
std::vector<std::string> ValuesOf(const ActionParser& action, std::string_view key) {
  std::vector<std::string> values;
  for (const ActionArgument& argument : action.ActionArgs) {
    const auto* text = argument.GetIf<std::string>();
    if (!text) continue;
    const std::vector<std::string> parts = Split(*text, '=');
    if (parts.size() == 2 && EqualsIgnoreCase(Trim(parts[0]), key)) values.emplace_back(Trim(parts[1]));
  }
  return values;
}

const StrategySkills* FindGroup(std::string_view strategyName) {
  const std::shared_ptr<SkillTreeConfig>& trees = GameConstConfig::Instance()->SkillTreeConfig;
  // A missing configuration and an unknown strategy look the same to the callers.
  return trees ? trees->GetStrategyGroup(strategyName) : nullptr;
}

int SavedLevel(std::string_view strategyName, int triggerLevel) {
  // The level comes from the player's account, not from currentLevel in the configured skill.
  return Account::Instance()->AccountGameData->SkillTreeData->GetSkillLevel(strategyName, triggerLevel);
}

}  // namespace

float Specialability::GetArgFloat(const ActionParser& action, std::string_view key, float defaultValue) {
  for (const std::string& value : ValuesOf(action, key)) {
    // A value that isn't a number doesn't end the search: "Rate=abc" followed by "Rate=0.3" gives
    // 0.3, whereas GetArgString would return "abc".
    if (const std::optional<float> number = ParseFloat(value)) return *number;
  }
  return defaultValue;
}

std::optional<std::string> Specialability::GetArgString(const ActionParser& action, std::string_view key) {
  const std::vector<std::string> values = ValuesOf(action, key);
  return values.empty() ? std::nullopt : std::optional(values.front());
}

void Specialability::SpecialSkillEffect(UserCultivateData& userData, std::string_view strategyName) const {
  const StrategySkills* group = FindGroup(strategyName);
  if (!group || !group->bondSkill) return;
  const SpecialSkill& skill = *group->bondSkill;
  // An auto-unlocked bond skill counts as level 1 at least: a saved 0 becomes 1, and a saved 3
  // stays 3. Without isAutoUnlock a saved 0 ends the call below.
  const int level = std::max(SavedLevel(strategyName, skill.triggerLevel), skill.isAutoUnlock ? 1 : 0);
  if (level < 1) return;
  const std::vector<ActionParser> actions = skill.GetParsedActionsByLevel(level);
  if (actions.empty()) {
    Log::Error("[SpecialSkill] actions 为空，请检查配置表");
    return;
  }
  Log::Info("<color=yellow>[SpecialSkill] 触发 {0} 羁绊技能: {1}, 实际等级: Lv{2}</color>", strategyName,
            skill.skillName, level);
  ExecuteParsedActions(userData, actions, userData.CurrentStageIndex, strategyName, skill.triggerLevel);
}

void Specialability::ExecuteSpecialSkillEffect(UserCultivateData& userData, std::string_view strategyName,
                                               int triggerLevel, int phase) const {
  const StrategySkills* group = FindGroup(strategyName);
  if (!group) throw std::invalid_argument(fmt::format("the strategy \"{}\" has no skill tree", strategyName));
  const std::shared_ptr<SpecialSkill> skill = group->FindSpecialSkill(triggerLevel);
  if (!skill) return;
  // Here isAutoUnlock isn't consulted, so a node's skill stays idle until a level of 1 or more is
  // saved.
  const int level = SavedLevel(strategyName, triggerLevel);
  if (level < 1) {
    Log::Info("<color=grey>[SpecialSkill] 技能已解锁，但未投入RP升级(当前等级=0)，跳过执行: {0} 节点Lv{1}</color>",
              strategyName, triggerLevel);
    return;
  }
  const std::vector<ActionParser> actions = skill->GetParsedActionsByLevel(level);
  if (actions.empty()) {
    Log::Warning(
        "<color=orange>[SpecialSkill] 警告: {0} 节点Lv{1} 技能等级为 {2}，但未配置任何指令！"
        "请检查 SkillTreeConfig 表格。</color>",
        strategyName, triggerLevel, level);
    return;
  }
  Log::Info(
      "<color=cyan>[SpecialSkill] ▶ 成功触发策略技能: {0} | 节点Lv{1} | 技能内等级: Lv{2} | 触发阶段: {3}</color>",
      strategyName, triggerLevel, level, phase);
  ExecuteParsedActions(userData, actions, phase, strategyName, triggerLevel);
}

void Specialability::ExecuteParsedActions(UserCultivateData& userData, const std::vector<ActionParser>& actions,
                                          int /*phaseIndex*/, std::string_view strategyName, int triggerLevel) const {
  // Without a phase context no action is applied. Otherwise they run in their configured order,
  // each with a SkillEffect of its own.
  if (!userData.PhaseContext) return;
  for (const ActionParser& action : actions) {
    SkillEffect(userData, action, strategyName, triggerLevel).Apply();
  }
}

}  // namespace sprout
