/*
 * Plays the story that a quest action names, starting from the dialogue count kept in the quest's
 * context. The count rises and is saved as dialogues finish, and it is dropped only after playback
 * has ended.
 */
#include "story/quests/QuestStoryAction.h"

#include "engine/core/Log.h"
#include "engine/flow/Waits.h"
#include "story/quests/QuestManager.h"

#if __has_include("story/dialogue/StoryManager.h")
#include "story/dialogue/StoryManager.h"
#define SPROUT_HAS_STORY_MANAGER 1
#else
#include "engine/core/NotBuilt.h"
#endif

namespace sprout {

Task<bool> PlayStoryAction(std::shared_ptr<QuestRuntimeData>, QuestActionExecutor::Args args,
                           std::shared_ptr<ExecutionContext> context) {
  const std::string tag = args.empty() ? std::string() : args.front().ToString();
  Log::Info("播放故事： {0}", tag);
  StoryProgressContext progress(context->GetOrCreateChild(StoryProgressContext::ChildName));
  progress.SetStoryTag(tag);
  const int completed = progress.CompletedDialogCount();
  if (completed > 0) Log::Info("[断点续播] 故事 '{0}' 从第 {1} 条对话恢复", tag, completed);
  // The child is looked up again at each line: the context outlives this frame only through the quest.
  const std::weak_ptr<ExecutionContext> storage = progress.Storage();
  // The callback ignores the index it is given and adds one to the stored count: with 3 dialogues
  // done before a quit, the next one to finish stores 4.
  const auto onDialogComplete = [storage](int) {
    if (const std::shared_ptr<ExecutionContext> child = storage.lock()) {
      StoryProgressContext(child).SetCompletedDialogCount(StoryProgressContext(child).CompletedDialogCount() + 1);
    }
    QuestManager::Instance()->SaveData();
  };
#ifdef SPROUT_HAS_STORY_MANAGER
  const StoryResult result = co_await StoryManager::Instance()->PlayStory(tag, completed, onDialogComplete, nullptr);
  // An interrupted story may still be playing when its result arrives, so the count is kept until
  // playback has stopped.
  if (result == StoryResult::Interrupted) co_await WaitUntil([] { return !StoryManager::Instance()->IsPlaying(); });
#else
  NotBuilt();
#endif
  context->RemoveChild(StoryProgressContext::ChildName);
  co_return true;
}

}  // namespace sprout
