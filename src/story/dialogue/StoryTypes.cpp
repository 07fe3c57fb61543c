/*
 * Holds the values that the lines of a story share and the context that wraps them. Reads, writes
 * and text expansion go through the same bag, so a value set by one line is there for the next.
 */
#include "story/dialogue/StoryTypes.h"

#include "engine/core/NumberText.h"
#include "story/dialogue/StoryExpressionParser.h"

namespace sprout {

int StoryCommonData::GetIntegerValue(const std::string& key) {
  if (!ContainsKey(key) || (*this)[key].IsNull()) {
    Set(key, JsonValue(0));
    return 0;
  }
  // Text that does not parse gives 0 but stays stored as it was, unlike the missing or null case
  // above.
  return ParseInt((*this)[key].ToText()).value_or(0);
}

// A null bag is replaced by a fresh one, so GetValue and SetValue can dereference it unchecked.
StoryContext::StoryContext(std::shared_ptr<StoryCommonData> commonData,
                           std::shared_ptr<IStoryKeywordHandler> keywordHandler,
                           std::shared_ptr<IStoryActionManager> actionManager)
    : _commonData(commonData ? std::move(commonData) : std::make_shared<StoryCommonData>()),
      _keywordHandler(std::move(keywordHandler)),
      _actionManager(std::move(actionManager)) {}

JsonValue StoryContext::GetValue(const std::string& key) const {
  return _commonData->GetValue(key);
}

void StoryContext::SetValue(const std::string& key, JsonValue value) {
  _commonData->Set(key, std::move(value));
}

std::string StoryContext::CMD_Check(const std::string& text) {
  // shared_from_this needs a context already owned by a shared_ptr; on any other it throws
  // std::bad_weak_ptr.
  return StoryExpressionParser::Evaluate(text, shared_from_this(), _actionManager.get());
}

}  // namespace sprout
