/*
 * Puts the quest, story, guide and panel managers behind small calls, and runs the passes of a
 * flow one at a time. A request marks a pass as pending and starts the loop if it is idle; the
 * pass may then wait, frame by frame, on a story or a panel. Requests that come in meanwhile set
 * the same flag.
 */
#include "story/intro/InitStoryFlowShared.h"

#include "engine/flow/Waits.h"
#include "game/startup/account/Account.h"
#include "story/dialogue/StoryManager.h"
#include "story/guides/GuideMgr.h"
#include "story/quests/QuestManager.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

namespace sprout::InitStoryFlow {

int GetVar(std::string_view key) {
  return QuestManager::Instance()->GetQuestVar(std::string(key));
}

bool IsVarSet(std::string_view key) {
  return GetVar(key) == 1;
}

void SetVar(std::string_view key, int value) {
  QuestManager::Instance()->SetQuestVar(std::string(key), value, /*isDaily=*/false);
}

void SaveQuests() {
  QuestManager::Instance()->SaveData();
}

bool IsStoryPanelOpen() {
  return UIManager::Instance()->IsOpenedView(UIPanel::StoryPanel);
}

bool IsStoryPlaying() {
  return StoryManager::Instance()->IsPlaying();
}

bool IsGuideRunning() {
  return bool(GuideMgr::Instance()->CurGuideNode());
}

bool IsBusy() {
  return IsStoryPanelOpen() || IsStoryPlaying() || IsGuideRunning();
}

bool HasStoryTag(std::string_view tag) {
  const auto& provider = StoryManager::Instance()->DataProvider();
  return provider && provider->GetStoryByStoryTable(std::string(tag));
}

Task<> WaitForStoryToCloseAsync() {
  co_await NextFrame();
  while (IsStoryPanelOpen() || IsStoryPlaying())
    co_await NextFrame();
  co_await NextFrame();
}

Task<bool> PlayStoryAsync(std::string tag, bool forceGameSave) {
  if (!HasStoryTag(tag)) {
    Log::Error("[InitStory] 未找到剧情标签：{}", tag);
    co_return false;
  }
  const StoryResult result = co_await StoryManager::Instance()->PlayStory(tag);
  co_await WaitForStoryToCloseAsync();
  // Saved whatever the result, which only decides the answer.
  SaveQuests();
  if (forceGameSave) Account::Instance()->WriteBehind(SaveData::Game);
  co_return result == StoryResult::Completed;
}

bool TryPlayGuide(Ref<GuideNode> node, std::string_view guideTable, std::function<void()> onEnd) {
  if (!node || IsGuideRunning()) return false;
  const Ref<GuideMgr> guides = GuideMgr::Instance();
  // A guide found here answers true without being played, and `onEnd` is dropped, so a caller
  // cannot count on being called back.
  if (guides->HasGuiding(guideTable) || guides->HasGuide(guideTable)) return true;
  guides->PlayGuide(*node, guideTable, std::move(onEnd));
  return true;
}

Task<> WaitForPanelToCloseAsync(std::string panel) {
  while (UIManager::Instance()->IsOpenedView(panel))
    co_await NextFrame();
}

AdvanceLoop::AdvanceLoop(std::function<Task<>()> advance) : _state(std::make_shared<State>()) {
  _state->Advance = std::move(advance);
}

void AdvanceLoop::Request() {
  // Set before the test: a running loop sees it after its present pass, and a new one needs it to
  // enter its while.
  _state->_hasPendingAdvance = true;
  if (!_state->_isAdvancing) RunAdvanceLoopAsync(_state);
}

// Holds the state by its own shared pointer, so a suspended pass keeps it alive without the
// AdvanceLoop.
Task<> AdvanceLoop::RunAdvanceLoopAsync(std::shared_ptr<State> state) {
  if (state->_isAdvancing) co_return;
  state->_isAdvancing = true;
  // An advance that is dropped while it waits, as when the game shuts down under it, must not leave the flag set: the
  // controller would never advance again.
  struct ClearOnDrop {
    State& Loop;
    bool Finished = false;
    ~ClearOnDrop() {
      if (!Finished) Loop._isAdvancing = false;
    }
  } guard{*state};
  try {
    while (state->_hasPendingAdvance) {
      // Cleared before the advance and not after, or a request made during it would be lost. Three
      // requests in one pass leave the flag true and give one more pass.
      state->_hasPendingAdvance = false;
      co_await state->Advance();
    }
  } catch (...) {
    Log::Exception("an introduction's advance", std::current_exception());
  }
  // Must come before the restart below. That run sets the flag again, and this guard's destructor
  // would otherwise clear it under a pass still in progress.
  guard.Finished = true;
  state->_isAdvancing = false;
  // The while leaves nothing pending when it ends normally; after an exception a request may still
  // be waiting, and it gets a new run.
  if (state->_hasPendingAdvance) RunAdvanceLoopAsync(state);
}

}  // namespace sprout::InitStoryFlow
