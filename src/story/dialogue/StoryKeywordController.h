#pragma once

#include <string>

#include "engine/core/OrderedMap.h"
#include "story/dialogue/StoryTypes.h"

namespace sprout {

// The keywords of story texts. Keys compare exactly.
class StoryKeywordController : public IStoryKeywordHandler {
 public:
  // An empty key or a null handler is ignored; a known key is replaced.
  void RegisterKeyword(const std::string& key, StoryKeywordHandler handler) override;
  void UnregisterKeyword(const std::string& key) override;
  bool ContainsKeyword(const std::string& key) const override;
  // Nothing for an empty or unknown key.
  std::optional<std::string> ProcessKeyword(const std::shared_ptr<StoryContext>& context, const std::string& key,
                                            const std::vector<ActionArgument>* args) override;

 private:
  OrderedMap<std::string, StoryKeywordHandler> _keywords;
};

}  // namespace sprout
