/*
 * Holds one line of a running story, filled from its table row, and takes it from its opening
 * actions to the next line. PlayStartAction runs the actions of the text, CheckMenus builds the
 * choices, and Next runs the closing actions and then calls the continuation. Both sets of actions
 * go through RunActions, whose answer decides whether the story moves on.
 */
#include "story/dialogue/StoryData.h"

#include <exception>

#include "engine/core/Log.h"
#include "framework/actions/ActionReader.h"
#include "story/dialogue/StoryExpressionParser.h"

namespace sprout {

// The row must not be null. Members are initialised in the order the class declares them, not in
// the order of this list, so _row has to be declared after the fields read from row, as the move
// empties it.
StoryData::StoryData(std::shared_ptr<IStoryRow> row, std::shared_ptr<ICharacterInfo> character,
                     std::shared_ptr<sprout::StoryContext> context, CancellationToken token,
                     std::function<void()> nextStory)
    : Id(row->ID()),
      CharacterId(row->CharacterID()),
      SleepTime(row->Time()),
      StoryType(sprout::StoryType(row->StoryType())),
      Character(std::move(character)),
      NextId(row->NextID()),
      StoryContext(std::move(context)),
      Token(std::move(token)),
      MenuStr(row->MenuStr()),
      MenuAction(row->MenuAction()),
      CloaseAction(row->CloaseAction()),
      TextAction(row->TextAction()),
      _row(std::move(row)),
      _nextStory(std::move(nextStory)) {
  if (StoryContext) ActionManager = StoryContext->ActionManager();
  // An id of -1 means no speaker, and Title is then left alone.
  if (CharacterId != -1) Title = Character ? Character->Name() : "未知";
}

void StoryData::Initialize() {
  Content = _row->Content();
}

Task<bool> StoryData::PlayStartAction() {
  co_return co_await RunActions(TextAction, /*isStart=*/true);
}

void StoryData::CheckMenus() {
  Menus.reset();
  std::vector<ActionParser> captions;
  std::vector<ActionParser> actions;
  try {
    captions = ActionReader::ReadActionParsers(
        StoryExpressionParser::Evaluate(MenuStr, StoryContext, ActionManager.get()), true);
    if (captions.empty()) return;
    actions = ActionReader::ReadActionParsers(
        StoryExpressionParser::Evaluate(MenuAction, StoryContext, ActionManager.get()), true);
  } catch (const std::exception& error) {
    Log::Error("对话 {0} 的选项无法解析: {1}", Id, error.what());
    // If only the actions fail to parse, the captions are still shown, each without an action.
    if (captions.empty()) return;
  }
  Menus.emplace();
  for (size_t i = 0; i < captions.size(); ++i) {
    std::shared_ptr<const ActionParser> action;
    // Captions and actions are paired by position: with two captions and one action, the second
    // choice gets null.
    if (i < actions.size()) action = std::make_shared<const ActionParser>(actions[i]);
    (*Menus)[captions[i].ActionName] = std::move(action);
  }
}

Task<> StoryData::Next() {
  // A second press while the close actions are still awaited would run them, and the advance, twice.
  if (_isLeaving || Token.IsCancelled()) co_return;
  _isLeaving = true;
  const bool goOn = co_await PlayEndAction();
  // Asked again because the line may have been cancelled while its closing actions were awaited.
  if (goOn && !Token.IsCancelled() && _nextStory) {
    // The coroutine holds a copy, so the function stays alive while it runs even if it replaces
    // this line.
    const std::function<void()> nextStory = _nextStory;
    nextStory();
  }
}

Task<bool> StoryData::PlayEndAction() {
  co_return co_await RunActions(CloaseAction, /*isStart=*/false);
}

// The text is taken by value because a coroutine that suspends may outlive a referenced argument.
Task<bool> StoryData::RunActions(std::string text, bool isStart) {
  std::vector<ActionParser> parsers;
  try {
    parsers =
        ActionReader::ReadActionParsers(StoryExpressionParser::Evaluate(text, StoryContext, ActionManager.get()), true);
  } catch (const std::exception& error) {
    // A line whose actions cannot be read goes on as if it had none, so a typo never locks the story.
    Log::Error("对话 {0} 的Action无法解析: {1}", Id, error.what());
  }
  (isStart ? StartAction : CloseAction) = parsers;
  if (!ActionManager) co_return true;
  for (const ActionParser& parser : parsers) {
    const std::shared_ptr<IStoryAction> action = ActionManager->CreateStoryAction(&parser, StoryContext);
    // An unknown action is skipped and the ones after it still run.
    if (!action) continue;
    Log::Info("执行Action: {0}", parser.ActionName);
    if (!co_await action->Active(StoryContext)) co_return false;
  }
  co_return true;
}

}  // namespace sprout
