/*
 * Replaces brackets such as [@Gold] in quest text with what the handler registered for the key
 * returns. Registration fills a process-wide table; Resolve then goes through the text once from
 * left to right, copies what lies between brackets, and looks up each outer bracket's action name
 * without its @. A bracket that cannot be resolved stays as written, and a handler's output is not
 * searched for further keywords.
 */
#include "story/quests/QuestKeywordResolver.h"

#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/actions/ActionParser.h"

namespace sprout {

namespace {

struct Registry {
  // By the key in lower case: keys ignore letter case.
  std::map<std::string, QuestKeywordResolver::Handler, std::less<>> _handlers;
  std::set<std::type_index> _registered;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// The bracket that closes the one at `open`, or npos.
size_t MatchingBracket(std::string_view text, size_t open) {
  // Nested pairs are counted: in "[a[b]c]" the bracket at 0 is closed by the one at 6, not at 4.
  int depth = 0;
  for (size_t position = open; position < text.size(); ++position) {
    if (text[position] == '[') ++depth;
    if (text[position] == ']' && --depth == 0) return position;
  }
  return std::string_view::npos;
}

}  // namespace

void QuestKeywordResolver::Registrar::Keyword(std::string_view key, Handler handler) {
  if (IsBlank(key)) return;
  if (!handler) {
    Log::Error("[QuestKeywordResolver] 注册失败：{0}.{1} 签名不支持 (key={1})", _group, key);
    return;
  }
  TheRegistry()._handlers.insert_or_assign(ToLowerAscii(key), std::move(handler));
}

void QuestKeywordResolver::Registrar::Keyword(std::string_view key,
                                              std::function<std::string(const QuestRuntimeData*)> handler) {
  // Tested here because the wrapping lambda is never empty and would pass the check in the other
  // overload.
  if (!handler) return;
  Keyword(key,
          [handler = std::move(handler)](const QuestRuntimeData* runtime, const Args&) { return handler(runtime); });
}

bool QuestKeywordResolver::MarkRegistered(std::type_index type) {
  return TheRegistry()._registered.insert(type).second;
}

bool QuestKeywordResolver::HasKeyword(std::string_view key) {
  return TheRegistry()._handlers.contains(ToLowerAscii(key));
}

std::string QuestKeywordResolver::Resolve(std::string_view raw, const QuestRuntimeData* runtime) {
  if (IsBlank(raw) || raw.find("[@") == std::string_view::npos) return std::string(raw);
  std::string output;
  output.reserve(raw.size() + 16);
  size_t position = 0;
  while (position < raw.size()) {
    const size_t open = raw.find('[', position);
    if (open == std::string_view::npos) {
      output.append(raw.substr(position));
      break;
    }
    output.append(raw.substr(position, open - position));
    const size_t close = MatchingBracket(raw, open);
    if (close == std::string_view::npos) {
      // With no closing bracket, the whole rest is copied as it stands, including any keyword in
      // it.
      output.append(raw.substr(open));
      break;
    }
    const std::string_view bracket = raw.substr(open, close - open + 1);
    // Moved on before any of the exits below, so each of them carries on after this bracket.
    position = close + 1;
    std::optional<ActionParser> action;
    try {
      action = ActionParser::CreateAction(bracket, true);
    } catch (const std::exception&) {
      action.reset();
    }
    // A bracket of another kind is copied whole, so a keyword nested inside it is not resolved.
    if (!action || action->ActionName.size() <= 1 || action->ActionName.front() != '@') {
      output.append(bracket);
      continue;
    }
    const Registry& registry = TheRegistry();
    const std::string key = action->ActionName.substr(1);
    const auto found = registry._handlers.find(ToLowerAscii(key));
    if (found == registry._handlers.end()) {
      output.append(bracket);
      continue;
    }
    try {
      // The handler finishes before anything is appended, so when it throws, the output is
      // unchanged and the raw bracket can take its place.
      output.append(found->second(runtime, action->ActionArgs));
    } catch (const std::exception& exception) {
      Log::Error("[QuestKeywordResolver] 关键字执行异常 key={0} ex={1}", key, exception.what());
      output.append(bracket);
    }
  }
  return output;
}

}  // namespace sprout
