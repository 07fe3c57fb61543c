/*
 * Turns a story id into a session holding all its lines, then shows them one by one. PlayStory
 * builds the session and starts it or lets it wait; each line's callback returns to NextStory,
 * which shows the following line or, when none is left, ends the session and starts the next
 * waiting one. Callers' callbacks and awakened tasks can call back in, so state is settled before
 * tasks are completed and checked again after callbacks.
 */
#include "story/dialogue/StoryManager.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/core/Log.h"

namespace sprout {

namespace {

// Incremented before use, so the first session is 1. The number lets NextStory tell a line of the
// current session from one of an earlier session.
int s_lastSessionId = 0;

}  // namespace

void StoryManager::Init(std::shared_ptr<IStoryDataProvider> dataProvider, std::shared_ptr<IStoryUIManager> uiManager,
                        std::shared_ptr<IStoryActionManager> actionManager,
                        std::shared_ptr<IStoryKeywordHandler> keywordHandler) {
  _dataProvider = std::move(dataProvider);
  _uiManager = std::move(uiManager);
  _actionManager = std::move(actionManager);
  _keywordHandler = std::move(keywordHandler);
}

Task<StoryResult> StoryManager::PlayStory(int storyId, std::function<void()> onComplete,
                                          std::shared_ptr<StoryCommonData> commonData, StoryPlayMode mode,
                                          int startFromDialogIndex, std::function<void(int)> onDialogComplete) {
  // Answered before the services are checked and before the mode is looked at, so even an Override
  // with -1 leaves the playing story alone.
  if (storyId == -1) {
    if (onComplete) onComplete();
    co_return StoryResult::Completed;
  }
  if (!_dataProvider) throw std::logic_error("StoryManager.DataProvider 未设置");
  if (!_uiManager) throw std::logic_error("StoryManager.UIManager 未设置");
  if (!_actionManager) throw std::logic_error("StoryManager.ActionManager 未设置");

  const std::shared_ptr<StorySession> session = CreateSession(storyId, std::move(onComplete), std::move(commonData),
                                                              startFromDialogIndex, std::move(onDialogComplete));
  if (mode == StoryPlayMode::Override) {
    const std::deque<std::shared_ptr<StorySession>> stopped = StopAll();
    _uiManager->CloseStoryPanel();
    // Must precede StartSession, because NextStory ignores any id but the current session's.
    _currentSession = session;
    StartSession(session);
    // Only now, so that a caller who wakes and asks finds the new story playing.
    Resolve(stopped, StoryResult::Interrupted);
  } else if (!_currentSession) {
    _currentSession = session;
    StartSession(session);
  } else {
    _waitingSessions.push_back(session);
  }
  // The local pointer keeps the session, and with it the TaskSource, alive after the manager has
  // let go of it.
  co_return co_await session->TaskSource.GetTask();
}

Task<StoryResult> StoryManager::PlayStory(std::string storyTag, std::shared_ptr<StoryCommonData> commonData) {
  co_return co_await PlayStory(std::move(storyTag), 0, nullptr, std::move(commonData));
}

Task<StoryResult> StoryManager::PlayStory(std::string storyTag, int startFromDialogIndex,
                                          std::function<void(int)> onDialogComplete,
                                          std::shared_ptr<StoryCommonData> commonData) {
  if (!_dataProvider) throw std::logic_error("StoryManager.DataProvider 未设置");
  const std::shared_ptr<IStoryRow> row = _dataProvider->GetStoryByStoryTable(storyTag);
  const int storyId = row ? row->ID() : -1;
  // Caught here so that the unknown tag is logged; the overload below would complete -1 silently.
  if (storyId == -1) {
    Log::Error("未找到StoryTable标签为 '{0}' 的故事", storyTag);
    co_return StoryResult::Completed;
  }
  co_return co_await PlayStory(storyId, nullptr, std::move(commonData), StoryPlayMode::Enqueue, startFromDialogIndex,
                               std::move(onDialogComplete));
}

std::shared_ptr<StorySession> StoryManager::CreateSession(int storyId, std::function<void()> onComplete,
                                                          std::shared_ptr<StoryCommonData> commonData,
                                                          int startFromDialogIndex,
                                                          std::function<void(int)> onDialogComplete) {
  auto session = std::make_shared<StorySession>();
  session->SessionId = ++s_lastSessionId;
  session->StartStoryId = storyId;
  session->OnComplete = std::move(onComplete);
  session->CommonData = commonData;
  session->Context = std::make_shared<StoryContext>(std::move(commonData), _keywordHandler, _actionManager);
  session->StartFromDialogIndex = startFromDialogIndex;
  session->OnDialogComplete = std::move(onDialogComplete);

  // The callback holds an id and a weak pointer, not the session: the session owns its lines, and
  // a line owning the session would keep both alive for good.
  const int sessionId = session->SessionId;
  const std::weak_ptr<Object> self = weak_from_this();
  std::set<int> loaded;
  // The whole chain is read now, so a data provider set later affects only stories created
  // afterwards. With 10 → 11 → 12 → -1 three lines are queued; if 12 led back to 10, the same
  // three would be. A missing row also ends the chain, and if it is the first, the story completes
  // without showing anything.
  for (int id = storyId; id != -1;) {
    if (!loaded.insert(id).second) {
      // A chain that comes back to one of its own lines would never end.
      Log::Error("故事 {0} 的NextID回到已载入的对话 {1}，链在此结束", storyId, id);
      break;
    }
    const std::shared_ptr<IStoryRow> row = _dataProvider->GetStoryById(id);
    if (!row) {
      Log::Error("未找到故事数据: {0}", id);
      break;
    }
    std::shared_ptr<ICharacterInfo> character;
    if (row->CharacterID() != -1) character = _dataProvider->GetCharacterById(row->CharacterID());
    session->DialogQueue.push_back(std::make_shared<StoryData>(
        row, std::move(character), session->Context, session->CTS.Token(), [self, sessionId] {
          if (const auto manager = std::static_pointer_cast<StoryManager>(self.lock())) manager->NextStory(sessionId);
        }));
    id = row->NextID();
  }

  if (startFromDialogIndex >= 1) {
    // With three lines, an index of 2 leaves the last one, and 5 is cut to 3 and leaves none.
    // Skipped lines are not reported to OnDialogComplete.
    const size_t skipped = std::min(size_t(startFromDialogIndex), session->DialogQueue.size());
    session->DialogQueue.erase(session->DialogQueue.begin(), session->DialogQueue.begin() + ptrdiff_t(skipped));
    Log::Info("[断点续播] 跳过 {0} 条对话，剩余 {1} 条", skipped, session->DialogQueue.size());
  }
  return session;
}

void StoryManager::StartSession(const std::shared_ptr<StorySession>& session) {
  _currentContext = session->Context;
  _uiManager->CloseGameHubPanel();
  NextStory(session->SessionId);
}

void StoryManager::NextStory(int sessionId) {
  // This copy keeps the session alive while the callbacks below may clear _currentSession. A late
  // call from a line of a stopped story fails the id check and does nothing.
  const std::shared_ptr<StorySession> session = _currentSession;
  if (!session || session->SessionId != sessionId) return;

  // Being called again means the line on screen is finished. On the first call the id is still -1,
  // so nothing is reported.
  if (session->LastShownDialogId >= 0 && session->OnDialogComplete) {
    Guarded("OnDialogComplete", [&] { session->OnDialogComplete(session->LastShownDialogId); });
    // The callback may have stopped or replaced this story.
    if (_currentSession != session) return;
  }

  if (!session->DialogQueue.empty()) {
    const std::shared_ptr<StoryData> line = session->DialogQueue.front();
    // The line leaves the queue and its id is recorded before the panel opens, so a call that
    // comes back during opening would go on to the following line.
    session->DialogQueue.pop_front();
    Log::Info("播放对话: {0}", line->Id);
    session->LastShownDialogId = line->Id;
    line->Initialize();
    _uiManager->OpenStoryPanel(line);
    return;
  }

  // The session is still current here, so a story enqueued by the callback waits and can be picked
  // up below. If the callback stopped or replaced this session, it has been resolved as
  // Interrupted, and the return avoids completing it again.
  if (session->OnComplete) {
    Guarded("StorySession.OnComplete", [&] { session->OnComplete(); });
    if (_currentSession != session) return;
  }
  _currentSession = nullptr;
  if (!_waitingSessions.empty()) {
    const std::shared_ptr<StorySession> next = _waitingSessions.front();
    _waitingSessions.pop_front();
    _currentSession = next;
    // A waiting session without lines ends inside this call and brings up the one after it. The
    // story panel is not closed between sessions.
    StartSession(next);
  } else {
    OnEndStory();
  }
  // Last: the caller may start another story the moment it hears.
  session->TaskSource.Complete(StoryResult::Completed);
}

void StoryManager::OnEndStory() {
  _currentContext = nullptr;
  _uiManager->CloseStoryPanel();
  _uiManager->OpenGameHubPanel();
}

void StoryManager::StopStory() {
  const std::deque<std::shared_ptr<StorySession>> stopped = StopAll();
  // The check allows a stop before Init. OnComplete is not called for interrupted stories; their
  // callers learn of it through the task.
  if (_uiManager) _uiManager->CloseStoryPanel();
  Resolve(stopped, StoryResult::Interrupted);
}

std::deque<std::shared_ptr<StorySession>> StoryManager::StopAll() {
  std::deque<std::shared_ptr<StorySession>> stopped;
  if (_currentSession) stopped.push_back(std::exchange(_currentSession, nullptr));
  for (std::shared_ptr<StorySession>& waiting : _waitingSessions) {
    stopped.push_back(std::move(waiting));
  }
  _waitingSessions.clear();
  // Both members are empty by now, so code that reacts to the cancellation finds no story playing.
  for (const std::shared_ptr<StorySession>& session : stopped) {
    session->CTS.Cancel();
    session->DialogQueue.clear();
  }
  return stopped;
}

void StoryManager::Resolve(const std::deque<std::shared_ptr<StorySession>>& sessions, StoryResult result) {
  for (const std::shared_ptr<StorySession>& session : sessions) {
    // Completing a task may wake a caller who starts a new story, which is why this walks a
    // separate list and not _waitingSessions.
    session->TaskSource.Complete(result);
  }
}

}  // namespace sprout
