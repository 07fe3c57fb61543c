#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plants/skills/LevelNode.h"
#include "plants/skills/SkillTreeConfig.h"

namespace sprout {

// Marks the path along which a skill tree's levels lie.
class GPathProgressController : public Component {
  FIELDS_DERIVED(GPathProgressController, Component)
};

// Shows one protocol's skill tree on a row of nodes.
class UpgradeManager : public Component {
 public:
  static std::shared_ptr<SkillTreeConfig> skillTreeConfig();
  static int GetPresetLevel(const Ref<LevelNode>& node) { return node ? node->level : 0; }

  // Gives each node its level, and its skill of the current strategy. When no node has a level of its own, they are
  // counted from 0. Throws std::invalid_argument for a strategy that has no skill tree.
  void InitializeNodes();
  void RefreshNodesUpTo(int playerLevel);

  std::string currentStrategyName;
  Ref<GPathProgressController> progressController;
  std::vector<Ref<LevelNode>> allNodes;
  int currentLevel = 0;

  FIELDS_DERIVED(UpgradeManager, Component, currentStrategyName, progressController, allNodes, currentLevel)
};

}  // namespace sprout
