/*
 * Holds the process-wide tables of quest actions and conditions by keyword, and runs what the
 * quest texts name. A group's Declare hands its handlers to a Registrar, whose flag lets through
 * either the actions or the conditions. ExecuteAction parses its text and tries the context table
 * before the plain one; ExecuteCondition takes an action already parsed. Registration has to come
 * before the lookup, since an unknown keyword is only logged and answered with a default.
 */
#include "story/quests/QuestActionExecutor.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/actions/ActionReader.h"

namespace sprout {

namespace {

struct Registry {
  // The transparent comparator lets find and contains take a string_view without building a
  // string.
  std::map<std::string, QuestActionExecutor::ActionHandler, std::less<>> _actionHandlers;
  std::map<std::string, QuestActionExecutor::ActionHandlerWithContext, std::less<>> _actionHandlersWithContext;
  std::map<std::string, QuestActionExecutor::ConditionHandler, std::less<>> _conditionHandlers;
  // One set for both kinds: a group taken for its actions is not taken again for its conditions.
  std::set<std::type_index> _registeredTypes;
};

// Process-wide, and never cleared.
Registry& TheRegistry() {
  // Built on first use, so a registration made during static initialization finds it ready.
  static Registry registry;
  return registry;
}

}  // namespace

// A registrar made for conditions passes over actions without a word, so one Declare may name both
// kinds. An empty handler leaves an earlier one in place.
void QuestActionExecutor::Registrar::Action(std::string_view keyword, ActionHandler handler) {
  if (_actions && handler) TheRegistry()._actionHandlers.insert_or_assign(std::string(keyword), std::move(handler));
}

void QuestActionExecutor::Registrar::ActionWithContext(std::string_view keyword, ActionHandlerWithContext handler) {
  if (_actions && handler)
    TheRegistry()._actionHandlersWithContext.insert_or_assign(std::string(keyword), std::move(handler));
}

void QuestActionExecutor::Registrar::Condition(std::string_view keyword, ConditionHandler handler) {
  if (!_actions && handler) TheRegistry()._conditionHandlers.insert_or_assign(std::string(keyword), std::move(handler));
}

void QuestActionExecutor::Registrar::Action(std::string_view keyword,
                                            std::function<Task<bool>(std::shared_ptr<QuestRuntimeData>)> handler) {
  // Tested before wrapping: the lambda around an empty function would not itself be empty, and
  // would throw when called.
  if (!handler) return;
  // The lambda takes two arguments, so this call picks the ActionHandler overload and does not
  // come back here.
  Action(keyword, [handler = std::move(handler)](std::shared_ptr<QuestRuntimeData> runtime, Args) {
    return handler(std::move(runtime));
  });
}

void QuestActionExecutor::Registrar::Condition(std::string_view keyword,
                                               std::function<float(const QuestRuntimeData*)> handler) {
  if (!handler) return;
  Condition(keyword,
            [handler = std::move(handler)](const QuestRuntimeData* runtime, const Args&) { return handler(runtime); });
}

bool QuestActionExecutor::MarkRegistered(std::type_index type) {
  return TheRegistry()._registeredTypes.insert(type).second;
}

// Also true for a keyword that only runs with a context, which ExecuteAction does not find when
// called without one.
bool QuestActionExecutor::HasAction(std::string_view keyword) {
  const Registry& registry = TheRegistry();
  return registry._actionHandlers.contains(keyword) || registry._actionHandlersWithContext.contains(keyword);
}

bool QuestActionExecutor::HasCondition(std::string_view keyword) {
  return TheRegistry()._conditionHandlers.contains(keyword);
}

// The parameters are taken by value because the coroutine may still need them after its caller has
// moved on.
Task<bool> QuestActionExecutor::ExecuteAction(std::shared_ptr<QuestRuntimeData> runtime, std::string actionStr,
                                              std::shared_ptr<ExecutionContext> context) {
  if (IsBlank(actionStr)) co_return true;
  std::optional<ActionParser> action;
  try {
    action = ActionReader::ReadActionParser(actionStr, true);
  } catch (const std::exception& exception) {
    // A row whose text cannot be read counts as a failed action: logged, and the quest goes on.
    Log::Error("[QuestAction] 执行异常: {0}\n{1}", actionStr, exception.what());
    co_return true;
  }
  if (!action) co_return true;
  const Registry& registry = TheRegistry();
  try {
    // With a context, a keyword found in both tables runs the handler that takes it; one missing
    // there falls through to the plain table.
    if (context) {
      if (const auto found = registry._actionHandlersWithContext.find(action->ActionName);
          found != registry._actionHandlersWithContext.end()) {
        // Awaited inside the try, so an exception that comes out of the await is caught like one
        // from the call itself. The answer is false only when a handler gives false.
        co_return co_await found->second(runtime, action->ActionArgs, context);
      }
    }
    if (const auto found = registry._actionHandlers.find(action->ActionName); found != registry._actionHandlers.end()) {
      co_return co_await found->second(runtime, action->ActionArgs);
    }
  } catch (const std::exception& exception) {
    Log::Error("[QuestAction] 执行异常: {0}\n{1}", action->ActionName, exception.what());
    co_return true;
  }
  Log::Warning("[QuestAction] 未找到处理器: {0}", action->ActionName);
  co_return true;
}

float QuestActionExecutor::ExecuteCondition(const QuestRuntimeData* runtime, const ActionParser* action) {
  if (!action) return 0;
  const Registry& registry = TheRegistry();
  const auto found = registry._conditionHandlers.find(action->ActionName);
  if (found == registry._conditionHandlers.end()) {
    Log::Warning("[QuestCondition] 未找到处理器: {0}", action->ActionName);
    return 0;
  }
  try {
    return found->second(runtime, action->ActionArgs);
  } catch (const std::exception& exception) {
    Log::Error("[QuestCondition] 执行异常: {0}\n{1}", action->ActionName, exception.what());
    return 0;
  }
}

}  // namespace sprout
