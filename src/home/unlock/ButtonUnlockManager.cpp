/*
 * Answers whether gated buttons are open and keeps them up to date. Controllers register
 * themselves and fetch their entry through GetConfig, then use the static checks, which ask the
 * research institute, the quests, the feature flow or a registered predicate. RefreshAllButtons
 * makes the active controllers evaluate their conditions again. Registering a predicate refreshes
 * nothing by itself, so buttons already shown change at their next refresh.
 */
#include "home/unlock/ButtonUnlockManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/startup/assets/GameConstConfig.h"
#include "home/unlock/ButtonUnlockConfig.h"
#include "home/unlock/ButtonUnlockController.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "story/quests/FeatureUnlockFlow.h"
#include "story/quests/QuestManager.h"

namespace sprout {
namespace {

std::string FeatureDescription(const std::string& key, std::string_view suffix) {
  // An unknown key is shown as it is: "shop" with the suffix "入口出现" gives "功能shop入口出现".
  FeatureUnlockDefinition definition;
  if (FeatureUnlockFlow::TryGetDefinition(key, definition)) return definition.DisplayName + std::string(suffix);
  return "功能" + key + std::string(suffix);
}

}  // namespace

void ButtonUnlockManager::OnCreateMge() {
  const std::shared_ptr<GameConstConfig> constants = GameConstConfig::Instance();
  // Without the constants _config stays null, GetConfig returns null, and each controller falls
  // back to its OverrideEntry.
  if (constants) _config = constants->ButtonUnlockConfig;
}

void ButtonUnlockManager::RegisterController(Ref<ButtonUnlockController> controller) {
  if (!controller || std::ranges::find(_controllers, controller) != _controllers.end()) return;
  _controllers.push_back(controller);
}

void ButtonUnlockManager::UnregisterController(const ButtonUnlockController* controller) {
  // Also sweeps out references whose controller is already gone.
  std::erase_if(_controllers,
                [&](const Ref<ButtonUnlockController>& held) { return !held || held.Get() == controller; });
}

const ButtonUnlockEntry* ButtonUnlockManager::GetConfig(const std::string& buttonId) const {
  Log::Info("[ButtonUnlockManager] GetConfig 被调用，buttonId={0}, Config={1}", buttonId, _config != nullptr);
  if (!_config) {
    Log::Error("[ButtonUnlockManager] Config 为 null，请检查 GameConstConfig.ButtonUnlockConfig 是否赋值");
    return nullptr;
  }
  const ButtonUnlockEntry* entry = _config->GetEntry(buttonId);
  Log::Info("[ButtonUnlockManager] GetEntry 返回: {0}", entry != nullptr);
  return entry;
}

void ButtonUnlockManager::RegisterCustomCondition(const std::string& key, std::function<bool()> predicate) {
  _customConditions[key] = std::move(predicate);
}

bool ButtonUnlockManager::CheckCustomCondition(const std::string& key) const {
  const auto found = _customConditions.find(key);
  // A key registered with an empty function counts as unmet, as calling it would throw.
  return found != _customConditions.end() && found->second && found->second();
}

void ButtonUnlockManager::RefreshAllButtons() {
  // Runs backwards so that an erase moves only entries already visited: removing index 2 of 5
  // shifts 3 and 4, and the loop goes on at 1.
  for (size_t index = _controllers.size(); index-- > 0;) {
    const Ref<ButtonUnlockController> controller = _controllers[index];
    if (!controller) {
      _controllers.erase(_controllers.begin() + std::ptrdiff_t(index));
      continue;
    }
    // Inactive controllers refresh themselves in OnEnable.
    if (controller->GetNode().IsActiveInHierarchy()) controller->RefreshUnlockState();
  }
}

bool ButtonUnlockManager::IsConditionMet(const UnlockCondition& condition) {
  switch (condition.Type) {
    case UnlockConditionType::Level:
      return ResearchInstituteMgr::Instance()->GetInfo().TrueLevel >= condition.RequiredLevel;
    case UnlockConditionType::QuestCompleted:
      return QuestManager::Instance()->HasCompleteQuest(condition.QuestId, true);
    case UnlockConditionType::StoryCompleted:
      // Only the exact value 1 counts as completed; 0 or 2 does not.
      return QuestManager::Instance()->GetQuestVar(condition.StoryTag) == 1;
    case UnlockConditionType::FeatureVisible:
      return FeatureUnlockFlow::IsFeatureVisible(condition.FeatureKey);
    case UnlockConditionType::FeatureUnlocked:
      return FeatureUnlockFlow::IsFeatureUnlocked(condition.FeatureKey);
    case UnlockConditionType::Custom:
      // This method is static, so it reaches the registered predicates through the instance.
      return Instance()->CheckCustomCondition(condition.CustomKey);
  }
  // Reached only by a value outside the enum, which keeps the button locked.
  return false;
}

bool ButtonUnlockManager::AreConditionsMet(const ButtonUnlockEntry& entry) {
  const std::vector<UnlockCondition>& conditions = entry.UnlockConditions;
  // Needed for Any, because any_of over an empty list is false and would lock the button.
  if (conditions.empty()) return true;
  if (entry.CombineType == ConditionCombineType::All) return std::ranges::all_of(conditions, IsConditionMet);
  // Stops at the first condition that holds, so later predicates may not run; All likewise stops
  // at the first that fails.
  return std::ranges::any_of(conditions, IsConditionMet);
}

std::string ButtonUnlockManager::DescribeCondition(const UnlockCondition& condition) {
  switch (condition.Type) {
    case UnlockConditionType::Level:
      return fmt::format("研究所达到{}级", condition.RequiredLevel);
    case UnlockConditionType::QuestCompleted:
      return "完成任务";
    case UnlockConditionType::StoryCompleted:
      return "完成剧情";
    case UnlockConditionType::FeatureVisible:
      return FeatureDescription(condition.FeatureKey, "入口出现");
    case UnlockConditionType::FeatureUnlocked:
      return FeatureDescription(condition.FeatureKey, "介绍完成");
    case UnlockConditionType::Custom:
      // A custom key has no text of its own, so the player gets the general sentence below.
      break;
  }
  return "满足特定条件";
}

}  // namespace sprout
