#pragma once

#include <memory>
#include <vector>

#include "story/dialogue/StoryTypes.h"

// The actions that story lines may name.
namespace sprout {

// An action that keeps its arguments until it runs.
class StoryArgsAction : public IStoryAction {
 public:
  void Init(std::vector<ActionArgument> args) override { _args = std::move(args); }

 protected:
  std::vector<ActionArgument> _args;
};

// IF:action1,action2,value. Runs action 1 when the value is a number above 0, else action 2.
class StoryIFAction : public StoryArgsAction {
 public:
  Task<bool> Active(std::shared_ptr<StoryContext> context) override;
};

class StoryNoneAction : public IStoryAction {
 public:
  void Init(std::vector<ActionArgument>) override {}
  Task<bool> Active(std::shared_ptr<StoryContext>) override { co_return true; }
};

// ToStory:id. Plays that story in place of the one it runs in, so the line it stands on goes no further.
class StoryToStoryAction : public StoryArgsAction {
 public:
  Task<bool> Active(std::shared_ptr<StoryContext> context) override;
};

class ExpoConfirmEnterAction : public IStoryAction {
 public:
  void Init(std::vector<ActionArgument>) override {}
  Task<bool> Active(std::shared_ptr<StoryContext> context) override;
};

class ExpoDeclineEnterAction : public IStoryAction {
 public:
  void Init(std::vector<ActionArgument>) override {}
  Task<bool> Active(std::shared_ptr<StoryContext> context) override;
};

// OverlyGold:amount. Grants (or takes) gold and keeps the bag's "Gold" in step, never below 0.
class OverlyGoldAction : public StoryArgsAction {
 public:
  Task<bool> Active(std::shared_ptr<StoryContext> context) override;
};

// SetQuestVar:key,value,daily. The value defaults to 0, and the variable is the day's only when daily is 1.
class SetQuestVarAction : public StoryArgsAction {
 public:
  Task<bool> Active(std::shared_ptr<StoryContext> context) override;
};

}  // namespace sprout
