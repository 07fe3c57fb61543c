/*
 * Pairs the nodes of a skill tree with levels and with the skills of one strategy, then switches
 * them on by player level. InitializeNodes looks up the strategy's skill group, settles each
 * node's level and hands skill nodes to BindSkill. RefreshNodesUpTo compares against the levels
 * held by the nodes, so it belongs after InitializeNodes.
 */
#include "plants/skills/UpgradeManager.h"

#include "engine/core/Strings.h"
#include "game/startup/assets/GameConstConfig.h"
#include "plants/skills/SkillNode.h"

namespace sprout {
namespace {

constexpr std::array SkillLevels{0, 3, 6, 10};

std::string TriggerLevelsOf(const StrategySkills& group) {
  std::vector<std::string> levels;
  for (const std::shared_ptr<SpecialSkill>& skill : group.specialSkills) {
    if (skill) levels.push_back(std::to_string(skill->triggerLevel));
  }
  return Join(levels, ", ");
}

// The bond skill takes level 0 as well as its own trigger level, and wins there over a special
// skill of the same level. Without a bond skill, level 0 is looked up among the special skills
// like any other.
void BindSkill(SkillNode& node, int level, const StrategySkills& group) {
  const bool isBond = group.bondSkill && (level == 0 || level == group.bondSkill->triggerLevel);
  const std::shared_ptr<SpecialSkill> skill = isBond ? group.bondSkill : group.FindSpecialSkill(level);
  const std::string& name = node.GetNode().Name();
  if (skill) {
    node.Init(group.strategyName, level, skill);
    Log::Info("[成功] 节点 {0} (Lv{1}) -> 绑定技能: {2}", name, level, skill->skillName);
    return;
  }
  node.Init(level);
  // A node at another level, such as 4, may go without a skill, so only the listed levels warn.
  if (std::ranges::count(SkillLevels, level) > 0) {
    Log::Warning("[匹配失败] 节点 {0} Lv.{1} 未找到 triggerLevel={1} 的技能。请检查配置表 triggerLevel。", name, level);
  }
}

}  // namespace

std::shared_ptr<SkillTreeConfig> UpgradeManager::skillTreeConfig() {
  return GameConstConfig::Instance()->SkillTreeConfig;
}

void UpgradeManager::InitializeNodes() {
  const std::shared_ptr<SkillTreeConfig> trees = skillTreeConfig();
  const StrategySkills* group = trees ? trees->GetStrategyGroup(currentStrategyName) : nullptr;
  if (!group) throw std::invalid_argument(fmt::format("the strategy \"{}\" has no skill tree", currentStrategyName));
  Log::Info("[UpgradeManager] 初始化策略: {}。配置TriggerLevels: [{}] (期望值应包含 3, 6, 10)", currentStrategyName,
            TriggerLevelsOf(*group));

  // One nonzero level is enough to make all nodes keep their own: 0, 3, 6 stays so, while 0, 0, 0
  // becomes 0, 1, 2. An empty slot still uses up its position in the count.
  const bool isPreset = std::ranges::any_of(allNodes, [](const auto& node) { return GetPresetLevel(node) != 0; });
  for (size_t position = 0; position < allNodes.size(); ++position) {
    const Ref<LevelNode> node = allNodes[position];
    const int level = isPreset ? GetPresetLevel(node) : int(position);
    if (const Ref<SkillNode> skillNode = node.As<SkillNode>()) {
      BindSkill(*skillNode, level, *group);
    } else if (node) {
      node->Init(level);
    }
  }
}

void UpgradeManager::RefreshNodesUpTo(int playerLevel) {
  for (const Ref<LevelNode>& node : allNodes) {
    // The node's own level counts as reached: player level 6 turns on nodes at 0, 3 and 6 and
    // turns off one at 10.
    if (node) node->SetActiveState(playerLevel >= node->level);
  }
}

}  // namespace sprout
