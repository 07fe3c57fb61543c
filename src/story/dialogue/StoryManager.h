#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/flow/Cancellation.h"
#include "engine/flow/Task.h"
#include "framework/singletons/MgrBase.h"
#include "story/dialogue/StoryData.h"
#include "story/dialogue/StoryTypes.h"

namespace sprout {

// One requested story.
struct StorySession {
  int SessionId = 0;
  int StartStoryId = -1;
  std::function<void()> OnComplete;
  // The caller's values; may be null.
  std::shared_ptr<StoryCommonData> CommonData;
  CompletionSource<StoryResult> TaskSource;
  std::deque<std::shared_ptr<StoryData>> DialogQueue;
  std::shared_ptr<StoryContext> Context;
  CancellationSource CTS;
  int StartFromDialogIndex = 0;
  // With the id of each line the player has finished.
  std::function<void(int)> OnDialogComplete;
  // The line on screen, -1 before the first.
  int LastShownDialogId = -1;
};

// Plays stories, one at a time, line by line through the story panel.
class StoryManager : public MgrBase<StoryManager> {
 public:
  // Once at start-up. The keyword handler may be null.
  void Init(std::shared_ptr<IStoryDataProvider> dataProvider, std::shared_ptr<IStoryUIManager> uiManager,
            std::shared_ptr<IStoryActionManager> actionManager, std::shared_ptr<IStoryKeywordHandler> keywordHandler);

  const std::shared_ptr<IStoryDataProvider>& DataProvider() const { return _dataProvider; }
  void SetDataProvider(std::shared_ptr<IStoryDataProvider> dataProvider) { _dataProvider = std::move(dataProvider); }
  const std::shared_ptr<IStoryUIManager>& UIManager() const { return _uiManager; }
  const std::shared_ptr<IStoryActionManager>& ActionManager() const { return _actionManager; }
  const std::shared_ptr<IStoryKeywordHandler>& KeywordHandler() const { return _keywordHandler; }

  // Story -1 completes at once. Fails when a service is missing. Pass null callbacks and values when there are none.
  Task<StoryResult> PlayStory(int storyId, std::function<void()> onComplete,
                              std::shared_ptr<StoryCommonData> commonData, StoryPlayMode mode, int startFromDialogIndex,
                              std::function<void(int)> onDialogComplete);
  // The story whose first line has this tag, after those waiting. An unknown tag completes at once.
  Task<StoryResult> PlayStory(std::string storyTag, std::shared_ptr<StoryCommonData> commonData = nullptr);
  // The same from a later line, skipping `startFromDialogIndex` lines.
  Task<StoryResult> PlayStory(std::string storyTag, int startFromDialogIndex, std::function<void(int)> onDialogComplete,
                              std::shared_ptr<StoryCommonData> commonData = nullptr);

  // A story plays or waits.
  bool IsPlaying() const { return _currentSession || !_waitingSessions.empty(); }
  // Interrupts the story that plays and every one that waits.
  void StopStory();

 protected:
  void OnCreateMge() override {}

 private:
  std::shared_ptr<StorySession> CreateSession(int storyId, std::function<void()> onComplete,
                                              std::shared_ptr<StoryCommonData> commonData, int startFromDialogIndex,
                                              std::function<void(int)> onDialogComplete);
  void StartSession(const std::shared_ptr<StorySession>& session);
  void NextStory(int sessionId);
  void OnEndStory();
  // Ends every session without telling their callers; the caller resolves them last.
  std::deque<std::shared_ptr<StorySession>> StopAll();
  static void Resolve(const std::deque<std::shared_ptr<StorySession>>& sessions, StoryResult result);

  std::shared_ptr<IStoryDataProvider> _dataProvider;
  std::shared_ptr<IStoryUIManager> _uiManager;
  std::shared_ptr<IStoryActionManager> _actionManager;
  std::shared_ptr<IStoryKeywordHandler> _keywordHandler;
  std::shared_ptr<StorySession> _currentSession;
  std::deque<std::shared_ptr<StorySession>> _waitingSessions;
  std::shared_ptr<StoryContext> _currentContext;
};

}  // namespace sprout
