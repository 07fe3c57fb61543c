/*
 * Runs the actions that story lines name: branching, jumping to another story, answering a pending
 * expo entry, and changing gold or quest variables. Each Active answers whether the line may go
 * on; false stops the actions after it and the advance to the next line. Bad arguments are logged
 * and answered with true, so a mistake in a story does not hold the player up.
 */
#include "story/dialogue/StoryActions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "framework/actions/ActionReader.h"
#include "institute/expo/ExpoEntryFlowService.h"
#include "story/dialogue/StoryManager.h"
#include "story/quests/QuestManager.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {

namespace {

// An argument names an action either as a nested one or as the text of one.
std::optional<ActionParser> ActionOf(const ActionArgument& arg) {
  if (const ActionParser* nested = arg.GetIf<ActionParser>()) return *nested;
  const std::string text = arg.ToString();
  try {
    // A bare text is put in brackets first, so None is read as [None].
    return ActionReader::ReadActionParser(text.starts_with(ActionReader::ActionStart) ? text : "[" + text + "]");
  } catch (const std::exception& error) {
    Log::Error("[StoryIFAction] 无法解析Action: {0} ({1})", text, error.what());
    return std::nullopt;
  }
}

// Whole numbers only: a text is parsed, a float is no integer.
std::optional<int> IntegerOf(const ActionArgument& arg) {
  if (const int* value = arg.GetIf<int>()) return *value;
  if (const std::string* text = arg.GetIf<std::string>()) return ParseInt(*text);
  return std::nullopt;
}

}  // namespace

Task<bool> StoryIFAction::Active(std::shared_ptr<StoryContext> context) {
  if (_args.size() < 3 || !context) {
    Log::Warning("[StoryIFAction] 参数不足，需要3个参数：Action1, Action2, 判断值");
    co_return true;
  }
  const std::optional<double> test = ParseDouble(_args[2].ToString());
  // A value of 0.5 picks the first action; 0, -1 and a text that is no number pick the second.
  const ActionArgument& chosen = test && *test > 0 ? _args[0] : _args[1];
  const std::optional<ActionParser> parser = ActionOf(chosen);
  // Created through the same manager as any other action, so an IF can hold another IF, and a
  // nested action that is not chosen never has its arguments expanded.
  const std::shared_ptr<IStoryAction> action =
      parser && context->ActionManager() ? context->ActionManager()->CreateStoryAction(&*parser, context) : nullptr;
  if (!action) co_return true;
  co_return co_await action->Active(context);
}

Task<bool> StoryToStoryAction::Active(std::shared_ptr<StoryContext> context) {
  const std::optional<int> storyId = _args.empty() ? std::nullopt : IntegerOf(_args[0]);
  if (!storyId) {
    // Answering false here would leave the line standing for good.
    Log::Error("[StoryToStoryAction] 缺少要跳转的故事ID");
    co_return true;
  }
  // The new story gets the same common data, so values set so far carry over.
  co_await StoryManager::Instance()->PlayStory(*storyId, nullptr, context ? context->CommonData() : nullptr,
                                               StoryPlayMode::Override, 0, nullptr);
  // Stops the old line here: StoryData::Next does not call its next story after a false.
  co_return false;
}

Task<bool> ExpoConfirmEnterAction::Active(std::shared_ptr<StoryContext>) {
  ExpoEntryFlowService::ConfirmPendingExpoEntry();
  co_return true;
}

Task<bool> ExpoDeclineEnterAction::Active(std::shared_ptr<StoryContext>) {
  ExpoEntryFlowService::DeclinePendingExpoEntry();
  co_return true;
}

Task<bool> OverlyGoldAction::Active(std::shared_ptr<StoryContext> context) {
  if (_args.empty() || !context) {
    Log::Error("[OverlyGold] 参数不足，无法修改金币");
    co_return true;
  }
  const std::string text = _args[0].ToString();
  if (text.empty()) {
    Log::Error("[OverlyGold] 金币数量为空");
    co_return true;
  }
  std::optional<int64_t> amount = ParseLong(text);
  if (!amount) {
    // A fraction is cut towards zero, so 12.7 grants 12 and -3.9 takes 3. The bound lies just
    // under the int64_t limit, because casting a larger float, an infinity or a NaN is undefined.
    const std::optional<float> fraction = ParseFloat(text);
    if (fraction && std::isfinite(*fraction) && std::abs(*fraction) < 9.2e18f) amount = int64_t(std::trunc(*fraction));
  }
  if (!amount) {
    Log::Error("[OverlyGold] 无法解析金币数量: {0}", text);
    co_return true;
  }
  EventManager::Instance()->SendEvent(GameEventCode::AddGold, *amount);
  // Added up in 64 bits and then clamped to the range 0 to INT32_MAX, as the bag is given an int:
  // 100 with -250 gives 0. The event above still carries the full -250.
  const int64_t gold = std::max<int64_t>(0, context->CommonData()->GetIntegerValue("Gold") + *amount);
  context->SetValue("Gold", int(std::min<int64_t>(gold, INT32_MAX)));
  Log::Info("[OverlyGold] 修改金币: {0}{1}", *amount >= 0 ? "+" : "", *amount);
  co_return true;
}

Task<bool> SetQuestVarAction::Active(std::shared_ptr<StoryContext>) {
  if (_args.empty()) {
    Log::Error("[SetQuestVar] 缺少变量名");
    co_return true;
  }
  // A missing value and one that is no whole number both count as 0.
  const int value = _args.size() > 1 ? IntegerOf(_args[1]).value_or(0) : 0;
  const bool daily = _args.size() > 2 && IntegerOf(_args[2]) == 1;
  QuestManager::Instance()->SetQuestVar(_args[0].ToString(), value, daily);
  co_return true;
}

}  // namespace sprout
