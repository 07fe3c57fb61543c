#pragma once

#include "story/quests/QuestActionExecutor.h"
#include "story/quests/QuestKeywordResolver.h"

namespace sprout {

// The actions of the quest table: PlayStory, StartQuest, SetQuestVar and PrepareFeatureIntro.
struct QuestActionExtensions {
  static void Declare(QuestActionExecutor::Registrar& registrar);
};

// The conditions of the quest table: QuestsVar, QuestsVarEqus and ResearchLevel.
struct QuestConditionExtensions {
  static void Declare(QuestActionExecutor::Registrar& registrar);
};

// The text keywords: [@Gold], [@Name], [@SceneName] and [@ActorName:n].
struct QuestKeywordExtensions {
  static void DeclareKeywords(QuestKeywordResolver::Registrar& registrar);
  // The player's fans in all; no keyword gives it.
  static std::string TotalFansText();
};

}  // namespace sprout
