/*
 * Turns a parsed action from a story line into an object ready to run. CreateStoryAction expands
 * the expressions in the arguments, looks for a maker under the built-in name and then under the
 * game's namespace, and hands the arguments to the new action. The makers sit in one fixed
 * registry, so a new action can be named in a story only after it has an entry there.
 */
#include "story/dialogue/StoryActionManager.h"

#include <map>

#include "engine/core/Log.h"
#include "story/dialogue/StoryActions.h"
#include "story/dialogue/StoryExpressionParser.h"

namespace sprout {

namespace {

template <class T>
std::pair<const std::string, StoryActionManager::Factory> Entry(std::string fullName) {
  return {std::move(fullName), [] { return std::make_shared<T>(); }};
}

const std::map<std::string, StoryActionManager::Factory, std::less<>>& Registry() {
  // The keys must match the names CreateStoryAction puts together, letter for letter. The game's
  // entries spell out the default namespace, so a manager made with another one needs entries of
  // its own.
  static const std::map<std::string, StoryActionManager::Factory, std::less<>> registry = {
      Entry<StoryIFAction>("StorySystem.Actions.StoryIFAction"),
      Entry<StoryNoneAction>("StorySystem.Actions.StoryNoneAction"),
      Entry<StoryToStoryAction>("StorySystem.Actions.StoryToStoryAction"),
      Entry<ExpoConfirmEnterAction>("Game.Story.Actions.ExpoConfirmEnter"),
      Entry<ExpoDeclineEnterAction>("Game.Story.Actions.ExpoDeclineEnter"),
      Entry<OverlyGoldAction>("Game.Story.Actions.OverlyGold"),
      Entry<SetQuestVarAction>("Game.Story.Actions.SetQuestVar"),
  };
  return registry;
}

}  // namespace

StoryActionManager::StoryActionManager(std::string actionNamespace) : _actionNamespace(std::move(actionNamespace)) {}

StoryActionManager::Factory StoryActionManager::FindAction(std::string_view fullName) {
  const auto found = Registry().find(fullName);
  return found == Registry().end() ? nullptr : found->second;
}

std::shared_ptr<IStoryAction> StoryActionManager::CreateStoryAction(const ActionParser* action,
                                                                    const std::shared_ptr<StoryContext>& context) {
  if (!action || action->ActionName.empty()) return nullptr;

  // A copy, so the parsed action keeps its expressions and each creation evaluates them afresh.
  std::vector<ActionArgument> args = action->ActionArgs;
  for (ActionArgument& arg : args) {
    const std::string* text = arg.GetIf<std::string>();
    // Numbers and nested actions pass through untouched; a nested action has its arguments
    // expanded when it is created itself.
    if (!text || !StoryExpressionParser::ContainsOperators(*text)) continue;
    std::string expanded = StoryExpressionParser::Evaluate(*text, context, this);
    // An expression that gives an empty text leaves the argument as it was written.
    if (!expanded.empty()) arg = ActionArgument(std::move(expanded));
  }

  const std::string& name = action->ActionName;
  // IF becomes StorySystem.Actions.StoryIFAction and is found here. OverlyGold is not, and is
  // found below as Game.Story.Actions.OverlyGold. A game action that shares a built-in's short
  // name is therefore not reached.
  Factory factory = FindAction(std::string(BuiltInPrefix) + name + std::string(BuiltInSuffix));
  if (!factory) factory = FindAction(_actionNamespace + "." + name);
  if (!factory) {
    Log::Error("未找到Action: {0}", name);
    return nullptr;
  }
  std::shared_ptr<IStoryAction> created = factory();
  created->Init(std::move(args));
  return created;
}

}  // namespace sprout
