/*
 * Plays the chapter four story once the introductions are over, and counts the achievement for it.
 * Opening or focusing the home requests a pass, and TryAdvanceAsync checks its conditions afresh
 * and leaves when one fails, so a request may come too early without harm. The home panel and the
 * loop are function statics, shared by all callers.
 */
#include "story/intro/InitStoryChapter4FlowController.h"

#include "game/startup/account/Account.h"
#include "home/achievements/AchievementMgr.h"
#include "story/dialogue/StoryManager.h"
#include "story/intro/InitStoryFlowKeys.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

namespace sprout {

using namespace InitStoryFlow;
namespace Keys = InitStoryFlowKeys;

Ref<HomePanel>& InitStoryChapter4FlowController::_homePanel() {
  static Ref<HomePanel> home;
  return home;
}

InitStoryFlow::AdvanceLoop& InitStoryChapter4FlowController::Loop() {
  static AdvanceLoop loop(&InitStoryChapter4FlowController::TryAdvanceAsync);
  return loop;
}

void InitStoryChapter4FlowController::OnHomePanelOpen(Ref<HomePanel> panel) {
  _homePanel() = panel;
  RequestAdvance();
}

void InitStoryChapter4FlowController::OnHomePanelClose(Ref<HomePanel> panel) {
  // Only the registered panel may clear the reference: if a new home opens before the old one
  // closes, the late close leaves the new one in place.
  if (_homePanel() == panel) _homePanel() = nullptr;
}

void InitStoryChapter4FlowController::RequestAdvance() {
  Loop().Request();
}

bool InitStoryChapter4FlowController::AreAllInitStoriesCompleted() {
  return IsVarSet(Keys::GreenCompleted);
}

bool InitStoryChapter4FlowController::IsChapter4StoryPlayed() {
  return IsVarSet(Keys::Chapter4StoryStartPlayed);
}

void InitStoryChapter4FlowController::SetChapter4StoryPlayed() {
  SetVar(Keys::Chapter4StoryStartPlayed, 1);
  SaveQuests();
}

void InitStoryChapter4FlowController::EnsureCompleteInitialPlotAchievement() {
  const Ref<AchievementMgr> achievements = AchievementMgr::Instance();
  // The count is checked because passes keep coming here after the story has been played; only the
  // first adds to it.
  if (achievements->GetAchieveCount(AchievementCode::CompleteInitialPlot) < 1) {
    achievements->UpdateCode(AchievementCode::CompleteInitialPlot, 1);
  }
}

Task<> InitStoryChapter4FlowController::TryAdvanceAsync() {
  if (!_homePanel() || !AreAllInitStoriesCompleted()) co_return;
  if (IsBusy() || UIManager::Instance()->IsOpenedView(UIPanel::CGPlayerPanel)) co_return;
  if (IsChapter4StoryPlayed()) {
    // Makes up for a run that ended after the played flag was saved but before the achievement was
    // counted.
    EnsureCompleteInitialPlotAchievement();
    co_return;
  }
  if (!HasStoryTag(Chapter4StoryTag)) co_return;
  const StoryResult result = co_await StoryManager::Instance()->PlayStory(std::string(Chapter4StoryTag));
  co_await WaitForStoryToCloseAsync();
  // Any other result leaves the flag unset, so the story remains due on a later pass.
  if (result == StoryResult::Completed) {
    SetChapter4StoryPlayed();
    EnsureCompleteInitialPlotAchievement();
  }
  RequestAdvance();
}

Task<> InitStoryChapter4FlowController::PlayStartCgAsync() {
  const auto player = UIManager::Instance()->OpenView(UIPanel::CGPlayerPanel, SW_ViewData(std::string(StartCgName)));
  if (!player) co_return;
  co_await WaitForPanelToCloseAsync(std::string(UIPanel::CGPlayerPanel));
  // Set only after the player panel has closed, so quitting during the cutscene leaves it
  // unwatched.
  Account::Instance()->AccountSystemData->HasPlayedCG = true;
  Account::Instance()->Save();
}

}  // namespace sprout
