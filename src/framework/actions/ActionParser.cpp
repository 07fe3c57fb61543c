/*
 * Splits the text of an action into a name and decoded arguments, and reads the same argument text
 * as key=value pairs on demand. Parse cuts at the first ':' and keeps the rest, DecodeArgs takes
 * arguments off its front one by one, and ReadArgs either converts a plain one or goes back to
 * Parse for a nested action. Lookups by key start from the kept text on each call, so they work
 * without decoding too.
 */
#include "framework/actions/ActionParser.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"
#include "framework/actions/ActionReader.h"

namespace sprout {
namespace {

constexpr size_t PrefixLength = 2;
constexpr std::array Prefixes{ActionParser::StrTable, ActionParser::IntTable, ActionParser::FloatTable,
                              ActionParser::BoolTable};

template <class T>
T Require(const std::optional<T>& value, std::string_view argument, std::string_view wanted) {
  if (!value) throw std::invalid_argument(fmt::format("The action argument \"{}\" is not {}", argument, wanted));
  return *value;
}

bool IsAllDigits(std::string_view text) {
  return std::ranges::all_of(text, IsAsciiDigit);
}

}  // namespace

ActionParser::ActionParser(std::string_view actionStr, bool isDecodeArgs) {
  Parse(actionStr, isDecodeArgs, 1);
}

ActionParser::ActionParser(std::string actionName, std::string actionStrArg, bool isDecodeArgs)
    : ActionName(std::move(actionName)), _actionStrArg(std::move(actionStrArg)) {
  if (isDecodeArgs) DecodeArgs(1);
}

std::optional<ActionParser> ActionParser::CreateAction(std::string_view source, bool isDecodeArgs) {
  return ActionReader::ReadActionParser(source, isDecodeArgs);
}

ActionParser ActionParser::CreateAction(std::string actionName, std::string actionArgStr, bool isDecodeArgs) {
  return {std::move(actionName), std::move(actionArgStr), isDecodeArgs};
}

bool ActionParser::IsBool(std::string_view text) {
  return EqualsIgnoreCase(text, "true") || EqualsIgnoreCase(text, "false");
}

bool ActionParser::IsAllNumber(std::string_view text) {
  if (text.empty() || text.ends_with('.')) return false;
  if (text.starts_with('-')) text.remove_prefix(1);
  const size_t point = text.find('.');
  // An empty part counts as digits, so ".5" passes; "1.2.3" fails on its second point and stays a
  // text.
  return IsAllDigits(text.substr(0, point)) && (point == std::string_view::npos || IsAllDigits(text.substr(point + 1)));
}

std::string ActionParser::ToString() const {
  std::string arguments;
  for (const ActionArgument& argument : ActionArgs) {
    arguments += ' ' + argument.ToString();
  }
  return fmt::format("{} : {} [num:{}]", ActionName, arguments, Count());
}

std::vector<std::string> ActionParser::GetAllKeys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : ParseKeyValuePairs()) {
    keys.push_back(key);
  }
  return keys;
}

void ActionParser::Parse(std::string_view actionStr, bool isDecodeArgs, int depth) {
  // The outermost action is at depth 1, so 256 levels pass and the next one throws, which bounds
  // the recursion through ReadArgs.
  if (depth > MaxDepth) throw std::invalid_argument(fmt::format("Actions are nested more than {} deep", MaxDepth));
  const size_t colon = actionStr.find(ActionReader::ActionMethodEnd);
  ActionName = actionStr.substr(0, colon);
  // Without a ':' the argument text stays unset, while "Fight:" sets it to an empty one; neither
  // has arguments.
  if (colon == std::string_view::npos) return;
  _actionStrArg = actionStr.substr(colon + 1);
  if (isDecodeArgs) DecodeArgs(depth);
}

void ActionParser::DecodeArgs(int depth) {
  // A comma at the end adds nothing, but two in a row enclose an empty text: "1,2," gives two
  // arguments and "1,,2" gives three.
  for (std::string_view rest = *_actionStrArg; !rest.empty();) {
    ActionArgs.push_back(ReadArgs(rest, depth));
  }
}

ActionArgument ActionParser::ReadArgs(std::string_view& rest, int depth) {
  const size_t comma = rest.find(ActionReader::ActionArgsEnd);
  const std::string_view plain = rest.substr(0, comma);
  // A '[' before the next comma means that this comma may belong to the nested action, as in
  // "[Inner:2,3],4".
  if (plain.find(ActionReader::ActionStart) == std::string_view::npos) {
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    return ArgConvert(plain);
  }

  const std::optional<std::string_view> inner = ActionReader::ReadNext(rest);
  if (!inner) throw std::invalid_argument("An action argument opens a '[' and never closes it");
  // ReadNext has to leave the rest behind the closing bracket, so that this comma is the one after
  // the nested action.
  const size_t nextComma = rest.find(ActionReader::ActionArgsEnd);
  if (nextComma != std::string_view::npos) rest.remove_prefix(nextComma + 1);
  ActionParser nested;
  nested.Parse(*inner, true, depth + 1);
  return ActionArgument(std::move(nested));
}

ActionArgument ActionParser::ArgConvert(std::string_view text) {
  constexpr std::string_view AnInteger = "a 32-bit integer";
  constexpr std::string_view AFloat = "a number";
  if (text == "#") throw std::invalid_argument("The action argument \"#\" lacks its type and its value");
  // Prefixes are tested before the look of the text, so "#f2" is a float where "2" alone would be
  // an integer.
  if (text.starts_with(StrTable)) return std::string(text.substr(PrefixLength));
  if (text.starts_with(IntTable)) return Require(ParseInt(text.substr(PrefixLength)), text, AnInteger);
  if (text.starts_with(FloatTable)) return Require(ParseFloat(text.substr(PrefixLength)), text, AFloat);
  if (text.starts_with(BoolTable)) return Require(ParseBool(text.substr(PrefixLength)), text, "true or false");
  if (IsBool(text)) return EqualsIgnoreCase(text, "true");
  if (!IsAllNumber(text)) return std::string(text);
  if (Contains(text, ".")) return Require(ParseFloat(text), text, AFloat);
  return Require(ParseInt(text), text, AnInteger);
}

// Splits at each comma, even inside brackets. A repeated key keeps its last value, and a piece
// that has no '=' or starts with one becomes a key with an empty value, which also wipes an
// earlier value of that key.
OrderedMap<std::string, std::string> ActionParser::ParseKeyValuePairs() const {
  OrderedMap<std::string, std::string> pairs;
  for (const std::string& untrimmed : Split(_actionStrArg.value_or(""), ActionReader::ActionArgsEnd)) {
    const std::string_view piece = Trim(untrimmed);
    const size_t equals = piece.find('=');
    if (equals != std::string_view::npos && equals > 0) {
      pairs[Trim(piece.substr(0, equals))] = Trim(piece.substr(equals + 1));
    } else if (!piece.empty()) {
      pairs[piece].clear();
    }
  }
  return pairs;
}

std::optional<ActionArgument> ActionParser::ValueOf(std::string_view key) const {
  const OrderedMap<std::string, std::string> pairs = ParseKeyValuePairs();
  const auto found = pairs.find(key);
  // An empty value counts as missing here, although ContainsKey and GetAllKeys still report its
  // key.
  if (found == pairs.end() || found->second.empty()) return std::nullopt;
  const std::string& value = found->second;
  const bool hasPrefix = std::ranges::find(Prefixes, value.substr(0, PrefixLength)) != Prefixes.end();
  // Returned as a text, so that the type asked for decides: "#i5" gives "5", which GetFloat can
  // read as well as GetInt.
  return value.substr(hasPrefix ? PrefixLength : 0);
}

}  // namespace sprout
