/*
 * Cuts bracketed actions out of a text by counting bracket depth; ReadNext finds each piece and
 * moves the caller's view past it, and the two readers build an ActionParser from what it gives.
 */
#include "framework/actions/ActionReader.h"

#include <utility>

#include "engine/core/Log.h"

namespace sprout::ActionReader {

std::vector<ActionParser> ReadActionParsers(std::string_view str, bool isDecodeArgs) {
  std::vector<ActionParser> actions;
  while (const std::optional<std::string_view> inner = ReadNext(str)) {
    // An empty pair of brackets gives an empty view, not nullopt, so it is skipped without ending
    // the loop.
    if (!inner->empty()) actions.emplace_back(*inner, isDecodeArgs);
  }
  return actions;
}

std::optional<ActionParser> ReadActionParser(std::string_view str, bool isDecodeArgs) {
  const std::optional<std::string_view> inner = ReadNext(str);
  if (!inner || inner->empty()) return std::nullopt;
  return ActionParser(*inner, isDecodeArgs);
}

std::optional<std::string_view> ReadNext(std::string_view& str) {
  // Emptying `str` first means that every path without a whole action leaves it empty, which ends
  // a caller's loop.
  const std::string_view text = std::exchange(str, {});
  const size_t start = text.find(ActionStart);
  size_t depth = 0;
  for (size_t position = start; position < text.size(); ++position) {
    if (text[position] == ActionStart) ++depth;
    // Depth keeps nested actions whole: "[a:[b]]x" counts 1, 2, 1, 0, gives "a:[b]" and leaves
    // "x".
    if (text[position] == ActionEnd && --depth == 0) {
      str = text.substr(position + 1);
      return text.substr(start + 1, position - start - 1);
    }
  }
  return std::nullopt;
}

void test() {
  // The first sample gives one action with another nested in it; the second gives five, as its
  // last pair is empty.
  for (const char* sample :
       {"[Action_text:[Action_aaa:0,1,2]]",
        "[Action_Story:7][Action_Fight:1,8,9][Action_Story:10][Action_Story2][Action_Story3:][]"}) {
    for (const ActionParser& action : ReadActionParsers(sample)) {
      Log::Info("{}", action.ToString());
    }
  }
}

}  // namespace sprout::ActionReader
