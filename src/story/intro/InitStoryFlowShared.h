#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/flow/Task.h"
#include "story/guides/GuideNode.h"

namespace sprout {

// What the introduction flows share: their quest variables, the stories they play as steps, the guides they start and
// the single-flight loop in which each of them advances.
namespace InitStoryFlow {

// Permanent quest variables. A flag counts as set only at 1; a missing variable reads -1.
int GetVar(std::string_view key);
bool IsVarSet(std::string_view key);
void SetVar(std::string_view key, int value);
void SaveQuests();

bool IsStoryPanelOpen();
bool IsStoryPlaying();
bool IsGuideRunning();
// The advance waits for the next hook while any story or guide shows.
bool IsBusy();
bool HasStoryTag(std::string_view tag);
// Ends a frame after the story panel has closed and no story plays.
Task<> WaitForStoryToCloseAsync();

// Plays a story and waits for its panel to close, then saves the quests. True when it completed. With
// `forceGameSave` the game document is also written at once, behind the frame. A missing story logs an error and
// answers false.
Task<bool> PlayStoryAsync(std::string tag, bool forceGameSave);

// Starts the guide unless another runs, and answers whether this one runs now or has run to its end. `onEnd` follows
// its completion.
bool TryPlayGuide(Ref<GuideNode> node, std::string_view guideTable, std::function<void()> onEnd);

// Waits, frame by frame, until that panel is no longer open.
Task<> WaitForPanelToCloseAsync(std::string panel);

// Runs one advance at a time: requests made during an advance lead to exactly one more after it.
class AdvanceLoop {
 public:
  explicit AdvanceLoop(std::function<Task<>()> advance);

  void Request();
  bool IsAdvancing() const { return _state->_isAdvancing; }

 private:
  struct State {
    std::function<Task<>()> Advance;
    bool _isAdvancing = false;
    bool _hasPendingAdvance = false;
  };

  static Task<> RunAdvanceLoopAsync(std::shared_ptr<State> state);

  std::shared_ptr<State> _state;
};

}  // namespace InitStoryFlow

}  // namespace sprout
