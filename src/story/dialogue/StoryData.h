#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/flow/Cancellation.h"
#include "engine/flow/Task.h"
#include "story/dialogue/StoryTypes.h"

namespace sprout {

// One line as the views show it. The views call, for each line and in this order: Initialize when it is shown,
// PlayStartAction before its text, CheckMenus after its text, and Next when the player moves on.
class StoryData : public std::enable_shared_from_this<StoryData> {
 public:
  StoryData(std::shared_ptr<IStoryRow> row, std::shared_ptr<ICharacterInfo> character,
            std::shared_ptr<StoryContext> context, CancellationToken token, std::function<void()> nextStory);

  // Fills Content from the row.
  void Initialize();
  // Runs the actions of TextAction; false when one of them answered false.
  Task<bool> PlayStartAction();
  // Reads the choices into Menus, which stays empty without any.
  void CheckMenus();
  // Runs the actions of CloseAction and then, unless one answered false or the story was stopped, shows the next line.
  // Nobody needs to await it: the line keeps itself alive until it has finished.
  Task<> Next();

  int Id = 0;
  int CharacterId = -1;
  // Empty for narration, the character's name, or "未知" when there is no character.
  std::string Title;
  // Raw, with its expressions; empty until Initialize.
  std::string Content;
  float SleepTime = 0;
  std::vector<ActionParser> StartAction;
  std::vector<ActionParser> CloseAction;
  // Caption expression → its action (null when the line gives none), in the line's order. Absent without choices.
  std::optional<OrderedMap<std::string, std::shared_ptr<const ActionParser>>> Menus;
  // As the table has it, which may be none of the three.
  sprout::StoryType StoryType = sprout::StoryType::Normal;
  std::shared_ptr<ICharacterInfo> Character;
  int NextId = -1;
  std::shared_ptr<sprout::StoryContext> StoryContext;
  std::shared_ptr<IStoryActionManager> ActionManager;
  CancellationToken Token;
  std::string MenuStr;
  std::string MenuAction;
  std::string CloaseAction;
  std::string TextAction;

 private:
  // The actions of CloseAction; false when one of them answered false.
  Task<bool> PlayEndAction();
  // Runs the bracketed actions of a text in order, stopping at the first that answers false.
  Task<bool> RunActions(std::string text, bool isStart);

  std::shared_ptr<IStoryRow> _row;
  std::function<void()> _nextStory;
  bool _isLeaving = false;
};

}  // namespace sprout
