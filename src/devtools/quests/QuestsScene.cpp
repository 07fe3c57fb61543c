/*
 * Puts sample quests into the quest manager and saves them in Awake, so that they are there when
 * Start opens the panel. LateUpdate then writes account changes as they arise.
 */
#include "devtools/quests/QuestsScene.h"

#include "game/startup/account/Account.h"
#include "game/startup/saves/AccountSaveConfigs.h"
#include "story/quests/QuestManager.h"
#include "story/quests/QuestRows.h"
#include "story/quests/QuestSystemAdapter.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

namespace sprout {

namespace {

// A waiting reward, a quest under way with each kind of text, and two that run against the clock.
constexpr std::pair<int, QuestState> Samples[] = {
    {11001, QuestState::Completed}, {11005, QuestState::Active}, {21009, QuestState::Active},
    {21012, QuestState::Completed}, {31002, QuestState::Active},
};

}  // namespace

void QuestsScene::Awake() {
  SetAccountSaveConfigs();
  QuestSystemAdapter::Init();
  QuestManager& quests = *QuestManager::Instance();
  for (const auto& [id, state] : Samples) {
    // Quests that the account holds or has completed are left as they are, so opening the scene
    // again does not reset them.
    if (quests.FindQuest(id) || quests.HasCompleteQuest(id, false)) continue;
    const RofQuestsRow* row = QuestRows::Find(id);
    if (!row) continue;
    quests.ForceAcceptQuest(*row);
    // The accepted quest has to be in the list before the next line looks it up and dereferences
    // the result.
    quests.FlushPendingQuestAppends();
    quests.FindQuest(id)->State = state;
  }
  quests.SaveData();
}

void QuestsScene::Start() {
  UIManager::Instance()->OpenView(UIPanel::QuestPanel);
}

void QuestsScene::LateUpdate() {
  Account::Instance()->FlushIfDirty();
}

}  // namespace sprout
