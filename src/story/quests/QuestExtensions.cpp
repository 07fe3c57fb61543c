/*
 * Supplies the handlers behind the quest table's actions, conditions and text keywords, and
 * declares them under the names the texts use. Handlers read their arguments by position through
 * two helpers that answer nullopt for a missing or unreadable one, so each handler picks its own
 * default. The actions defined here answer true whatever came of them; the conditions answer 1
 * when met, and two of them a fraction for progress.
 */
#include "story/quests/QuestExtensions.h"

#include <charconv>

#include "engine/core/Log.h"
#include "framework/text/NumberShowText.h"
#include "game/startup/account/Account.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "story/quests/FeatureUnlockFlow.h"
#include "story/quests/QuestManager.h"
#include "story/quests/QuestStoryAction.h"

namespace sprout {

namespace {

using Args = QuestActionExecutor::Args;

// Every argument is read through its text, and a number only when the whole text is a decimal integer.
std::optional<std::string> TextAt(const Args& args, size_t index) {
  if (index >= args.size()) return std::nullopt;
  return args[index].ToString();
}

std::optional<int> IntAt(const Args& args, size_t index) {
  const std::optional<std::string> text = TextAt(args, index);
  if (!text || text->empty()) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  // The end check refuses trailing text: "12" and "-3" are read, while "12a", "+5", " 7" and a
  // number too large for int are not.
  if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
  return value;
}

Task<bool> StartQuest(std::shared_ptr<QuestRuntimeData>, Args args) {
  if (args.empty()) co_return true;
  const std::optional<int> id = IntAt(args, 0);
  // An unreadable id is passed on as -1 but logged as 0. The outcome is only logged and does not
  // change the answer.
  const bool accepted = QuestManager::Instance()->TryAcceptQuest(id.value_or(-1), true);
  Log::Info("StartQuest 装载任务 ： {0} , {1}", id.value_or(0), accepted);
  co_return true;
}

Task<bool> SetQuestVar(std::shared_ptr<QuestRuntimeData>, Args args) {
  const std::optional<std::string> key = TextAt(args, 0);
  if (!key) co_return true;
  // A value left out or unreadable means 1, so [SetQuestVar:K] sets K to 1. Only a third argument
  // that reads as 1 makes the variable a daily one, as in [SetQuestVar:K,2,1].
  const int value = IntAt(args, 1).value_or(1);
  const bool isDaily = args.size() >= 3 && IntAt(args, 2) == 1;
  QuestManager::Instance()->SetQuestVar(*key, value, isDaily);
  Log::Info("SetQuestVar 设置任务变量：{0} = {1}, isDaily = {2}", *key, value, isDaily);
  co_return true;
}

Task<bool> PrepareFeatureIntro(std::shared_ptr<QuestRuntimeData>, Args args) {
  const std::optional<std::string> key = TextAt(args, 0);
  if (key) FeatureUnlockFlow::PrepareFeatureIntro(*key);
  co_return true;
}

float QuestsVar(const QuestRuntimeData*, const Args& args) {
  const std::optional<std::string> key = TextAt(args, 0);
  if (!key) return 0;
  const int target = IntAt(args, 1).value_or(0);
  const int value = QuestManager::Instance()->GetQuestVar(*key);
  // With target 4, a value of 3 gives 0.75 and 4 gives 1. A missing target is 0, which any value
  // from 0 up meets. Past this line a value of 1 or more means a target of at least 2, so the
  // division is sound and stays below 1.
  if (value >= target) return 1;
  if (value >= 1) return float(value) / float(target);
  return 0;
}

// Exact match without partial progress: a value past the expected one gives 0 again. The default
// here is 1, not the 0 of QuestsVar.
float QuestsVarEqus(const QuestRuntimeData*, const Args& args) {
  const std::optional<std::string> key = TextAt(args, 0);
  if (!key) return 0;
  const int expected = IntAt(args, 1).value_or(1);
  return QuestManager::Instance()->GetQuestVar(*key) == expected ? 1.0f : 0.0f;
}

float ResearchLevel(const QuestRuntimeData*, const Args& args) {
  if (args.empty()) return 0;
  const int level = IntAt(args, 0).value_or(1);
  const int trueLevel = ResearchInstituteMgr::Instance()->GetInfo().TrueLevel;
  if (trueLevel >= level) return 1;
  // Level 6 of a wanted 8 gives 0.75; the clamp keeps the answer within 0 and 1 even for negative
  // levels.
  return std::clamp(float(trueLevel) / float(level), 0.0f, 1.0f);
}

}  // namespace

// PlayStory goes into the context table, so it runs only where ExecuteAction is given a context.
void QuestActionExtensions::Declare(QuestActionExecutor::Registrar& registrar) {
  registrar.ActionWithContext("PlayStory", &PlayStoryAction);
  registrar.Action("StartQuest", &StartQuest);
  registrar.Action("SetQuestVar", &SetQuestVar);
  registrar.Action("PrepareFeatureIntro", &PrepareFeatureIntro);
}

void QuestConditionExtensions::Declare(QuestActionExecutor::Registrar& registrar) {
  registrar.Condition("QuestsVar", &QuestsVar);
  registrar.Condition("QuestsVarEqus", &QuestsVarEqus);
  registrar.Condition("ResearchLevel", &ResearchLevel);
}

// The handlers run at each resolving, so the text shows the values of that moment. None of them
// looks at the quest, which may therefore be null.
void QuestKeywordExtensions::DeclareKeywords(QuestKeywordResolver::Registrar& registrar) {
  registrar.Keyword("Gold", [](const QuestRuntimeData*) {
    return NumberShowText::ShowText(Account::Instance()->AccountGameData->GoldCurrency());
  });
  registrar.Keyword("Name", [](const QuestRuntimeData*) { return Account::Instance()->UserName; });
  registrar.Keyword("SceneName", [](const QuestRuntimeData*) { return std::string("<b>青岩实验站</b>"); });
  registrar.Keyword("ActorName", [](const QuestRuntimeData*, const QuestKeywordResolver::Args& args) {
    const std::optional<int> actor = IntAt(args, 0);
    // [@ActorName:3] becomes Actor_3; without a readable number the bracket is replaced by
    // nothing.
    return actor ? "Actor_" + std::to_string(*actor) : std::string();
  });
}

std::string QuestKeywordExtensions::TotalFansText() {
  return std::to_string(ResearchInstituteMgr::Instance()->GetRankDisplayInfo().CurrentPrestige);
}

}  // namespace sprout
