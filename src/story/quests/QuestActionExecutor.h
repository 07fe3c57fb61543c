#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/flow/Task.h"
#include "framework/actions/ActionParser.h"
#include "story/quests/ExecutionContext.h"
#include "story/quests/QuestsPackage.h"

namespace sprout {

// The named actions and conditions that the quest table's texts call, such as [SetQuestVar:K,1]. Keywords compare
// exactly; a later registration of a keyword replaces the earlier one.
//
// A group of handlers is a type with a static Declare(QuestActionExecutor::Registrar&), registered once.
class QuestActionExecutor {
 public:
  using Args = std::vector<ActionArgument>;
  // The quest is null where a condition is asked of no quest.
  using ActionHandler = std::function<Task<bool>(std::shared_ptr<QuestRuntimeData>, Args)>;
  using ActionHandlerWithContext =
      std::function<Task<bool>(std::shared_ptr<QuestRuntimeData>, Args, std::shared_ptr<ExecutionContext>)>;
  using ConditionHandler = std::function<float(const QuestRuntimeData*, const Args&)>;

  class Registrar {
   public:
    void Action(std::string_view keyword, ActionHandler handler);
    void ActionWithContext(std::string_view keyword, ActionHandlerWithContext handler);
    void Condition(std::string_view keyword, ConditionHandler handler);
    // Handlers that need only the quest.
    void Action(std::string_view keyword, std::function<Task<bool>(std::shared_ptr<QuestRuntimeData>)> handler);
    void Condition(std::string_view keyword, std::function<float(const QuestRuntimeData*)> handler);

   private:
    friend class QuestActionExecutor;
    explicit Registrar(bool actions) : _actions(actions) {}
    // Which of the group's handlers this registration takes.
    bool _actions;
  };

  // Each group is taken once, by whichever of the two comes first.
  template <class T>
  static void RegisterActionFrom() {
    if (!MarkRegistered(typeid(T))) return;
    Registrar registrar(true);
    T::Declare(registrar);
  }
  template <class T>
  static void RegisterConditionFrom() {
    if (!MarkRegistered(typeid(T))) return;
    Registrar registrar(false);
    T::Declare(registrar);
  }

  // Runs the first action of `actionStr`; true when there is none, when its keyword is unknown or when it failed,
  // each of the last two logged. Without a context, actions that need one are not found.
  static Task<bool> ExecuteAction(std::shared_ptr<QuestRuntimeData> runtime, std::string actionStr,
                                  std::shared_ptr<ExecutionContext> context);
  // The value of one condition, 1 meaning met; 0 for none, an unknown keyword or a failure.
  static float ExecuteCondition(const QuestRuntimeData* runtime, const ActionParser* action);

  static bool HasAction(std::string_view keyword);
  static bool HasCondition(std::string_view keyword);

 private:
  static bool MarkRegistered(std::type_index type);
};

}  // namespace sprout
