/*
 * Takes a feature from hidden to unlocked by way of its introduction story, with all state in
 * permanent quest variables named after the feature's key. PrepareFeatureIntro marks the feature
 * as shown and pending and queues the story, RecordIntroDialogComplete counts finished dialogues,
 * and CompleteFeatureIntro clears both marks of the introduction and sets the unlock. Each of them
 * saves the quest data once its variables are written.
 */
#include "story/quests/FeatureUnlockFlow.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "home/popups/HomeAutoEventFactory.h"
#include "institute/research/ResearchInstituteConfig.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "story/quests/QuestManager.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

bool IsSet(const std::string& key) {
  // Only the value 1 counts as set; 0 or any other number reads as not set.
  return QuestManager::Instance()->GetQuestVar(key) == 1;
}

void SetPermanent(const std::string& key, int value) {
  QuestManager::Instance()->SetQuestVar(key, value, /*isDaily=*/false);
}

void WarnUnknown(std::string_view key) {
  Log::Warning("[FeatureUnlockFlow] 未找到活动解锁定义：{}", key);
}

}  // namespace

bool FeatureUnlockFlow::TryGetDefinition(std::string_view key, FeatureUnlockDefinition& definition) {
  const auto found = std::ranges::find(Definitions, key, &FeatureUnlockDefinition::FeatureKey);
  if (found == Definitions.end()) {
    definition = {};
    return false;
  }
  definition = *found;
  if (definition.FeatureKey == Hybrid) {
    // The configured tag replaces the one in the caller's copy only, and Definitions stays as it
    // is. A blank setting keeps the built-in tag.
    const std::string& configured = ResearchInstituteMgr::Config().HybridUnlockStoryTag;
    if (!IsBlank(configured)) definition.StoryTag = configured;
  }
  return true;
}

bool FeatureUnlockFlow::IsFeatureUnlocked(std::string_view key) {
  return IsSet(UnlockKey(key));
}

bool FeatureUnlockFlow::IsFeatureVisible(std::string_view key) {
  // The unlock is tested too because CompleteFeatureIntro does not write the Show_ variable, so a
  // feature unlocked without PrepareFeatureIntro still appears.
  return IsSet(ShowKey(key)) || IsFeatureUnlocked(key);
}

bool FeatureUnlockFlow::IsFeaturePendingIntro(std::string_view key) {
  return IsSet(PendingIntroKey(key)) && !IsFeatureUnlocked(key);
}

int FeatureUnlockFlow::GetIntroCompletedDialogCount(std::string_view key) {
  // A negative stored value reads as 0, so the next recorded dialogue makes it 1.
  return std::max(QuestManager::Instance()->GetQuestVar(IntroProgressKey(key)), 0);
}

void FeatureUnlockFlow::RecordIntroDialogComplete(std::string_view key) {
  SetPermanent(IntroProgressKey(key), GetIntroCompletedDialogCount(key) + 1);
  QuestManager::Instance()->SaveData();
}

void FeatureUnlockFlow::PrepareFeatureIntro(std::string_view key) {
  FeatureUnlockDefinition definition;
  if (!TryGetDefinition(key, definition)) {
    WarnUnknown(key);
    return;
  }
  if (IsFeatureUnlocked(key)) return;
  SetPermanent(ShowKey(key), 1);
  SetPermanent(PendingIntroKey(key), 1);
  // The marks are saved before the events go out, so the pending introduction is already on record
  // when listeners react.
  QuestManager::Instance()->SaveData();
  EventManager::Instance()->SendEvent(GameEventCode::Update_View);
  EventManager::Instance()->SendEvent(GameEventCode::Home_EnqueueAutoEvent,
                                      HomeAutoEventFactory::CreateFeatureUnlockIntroAutoEvent(definition));
}

void FeatureUnlockFlow::CompleteFeatureIntro(std::string_view key) {
  FeatureUnlockDefinition definition;
  if (!TryGetDefinition(key, definition)) {
    WarnUnknown(key);
    return;
  }
  SetPermanent(PendingIntroKey(key), 0);
  // Progress returns to 0, so an introduction prepared later would not begin with an old count.
  SetPermanent(IntroProgressKey(key), 0);
  SetPermanent(UnlockKey(key), 1);
  // The first expo cycle starts after the unlock variable is set and before the save below.
  if (key == Expo) ResearchInstituteMgr::Instance()->StartExpoCycleOnFeatureUnlocked();
  QuestManager::Instance()->SaveData();
  // Quest conditions can test the variables written above, so the quests are checked again once
  // these have their final values.
  QuestManager::Instance()->RefreshCheckQuests(/*onlySystem=*/true);
  EventManager::Instance()->SendEvent(GameEventCode::Update_View);
}

}  // namespace sprout
