#pragma once

#include <memory>

#include "story/quests/QuestActionExecutor.h"

namespace sprout {

// [PlayStory:tag]: plays the story from the line it had reached, counting each finished line in the context's child
// "playStory" and saving, so that a quit in the middle resumes there. The child is removed once the story is over.
Task<bool> PlayStoryAction(std::shared_ptr<QuestRuntimeData> runtime, QuestActionExecutor::Args args,
                           std::shared_ptr<ExecutionContext> context);

}  // namespace sprout
