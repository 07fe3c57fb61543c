#pragma once

#include "story/quests/QuestKeywordResolver.h"

namespace sprout {

namespace TextKeywordUtil {

// Expands the keywords of a text that belongs to no quest.
inline std::string Resolve(std::string_view text) {
  return QuestKeywordResolver::Resolve(text, nullptr);
}

}  // namespace TextKeywordUtil

}  // namespace sprout
