#pragma once

#include "engine/flow/Task.h"
#include "home/hub/HomePanel.h"
#include "story/intro/InitStoryFlowShared.h"

namespace sprout {

// Plays the opening cutscene on the first visit of the home, and once the introductions are over the story that opens
// chapter four, which also counts the achievement for finishing the first plot.
class InitStoryChapter4FlowController {
 public:
  static constexpr std::string_view Chapter4StoryTag = "C4_StoryStart";
  static constexpr std::string_view StartCgName = "StartCG";

  static void OnHomePanelOpen(Ref<HomePanel> panel);
  static void OnHomePanelClose(Ref<HomePanel> panel);
  static void OnHomePanelFocus() { RequestAdvance(); }
  static void RequestAdvance();

  static bool AreAllInitStoriesCompleted();
  static bool IsChapter4StoryPlayed();
  static void SetChapter4StoryPlayed();
  static void EnsureCompleteInitialPlotAchievement();

  // Sets HasPlayedCG once it has been watched; leaves it for the next start when the cutscene cannot open.
  static Task<> PlayStartCgAsync();

 private:
  static Task<> TryAdvanceAsync();
  static Ref<HomePanel>& _homePanel();
  static InitStoryFlow::AdvanceLoop& Loop();
};

}  // namespace sprout
