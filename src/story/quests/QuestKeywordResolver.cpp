#include "story/quests/QuestKeywordResolver.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

std::string QuestKeywordResolver::Resolve(std::string_view raw, const QuestRuntimeData*) {
  NotBuilt();
  return std::string(raw);
}

}  // namespace sprout
