/*
 * Keeps a table from keyword to handler and runs the handler for GetCMDValue, which asks
 * ContainsKeyword first and then calls ProcessKeyword.
 */
#include "story/dialogue/StoryKeywordController.h"

namespace sprout {

void StoryKeywordController::RegisterKeyword(const std::string& key, StoryKeywordHandler handler) {
  // Refusing empty handlers here lets ProcessKeyword call whatever it finds. An ignored
  // registration leaves an earlier handler in place.
  if (key.empty() || !handler) return;
  _keywords[key] = std::move(handler);
}

void StoryKeywordController::UnregisterKeyword(const std::string& key) {
  _keywords.erase(key);
}

bool StoryKeywordController::ContainsKeyword(const std::string& key) const {
  return !key.empty() && _keywords.contains(key);
}

std::optional<std::string> StoryKeywordController::ProcessKeyword(const std::shared_ptr<StoryContext>& context,
                                                                  const std::string& key,
                                                                  const std::vector<ActionArgument>* args) {
  if (!ContainsKeyword(key)) return std::nullopt;
  static const std::vector<ActionArgument> none;
  // A copy: the handler may unregister itself.
  const StoryKeywordHandler handler = _keywords.at(key);
  // An exception from the handler passes through to the caller.
  return handler(context, key, args ? *args : none);
}

}  // namespace sprout
