#pragma once

#include <string>
#include <string_view>

namespace sprout {

class QuestRuntimeData;

// Expands the keywords, written "[@Key]" or "[@Key:arguments]", in the texts of quests and others.
class QuestKeywordResolver {
 public:
  // `runtime` is the quest that the text belongs to, if any.
  static std::string Resolve(std::string_view raw, const QuestRuntimeData* runtime = nullptr);
};

}  // namespace sprout
