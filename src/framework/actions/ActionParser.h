#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/actions/ActionArgument.h"

namespace sprout {

// One action of a text such as "[Fight:1,8.5,true,hello,[Inner:2]]": its name and its arguments. An argument's type is
// guessed from its look, unless a prefix gives it: "#s123" is a text. There is no quoting, and spaces count.
//
// Decoding throws std::invalid_argument for a prefixed argument that does not parse, a lone "#" or "-", a whole number
// beyond 32 bits, a '[' that is never closed, and nesting beyond MaxDepth.
class ActionParser {
 public:
  static constexpr std::string_view StrTable = "#s";
  static constexpr std::string_view IntTable = "#i";
  static constexpr std::string_view FloatTable = "#f";
  static constexpr std::string_view BoolTable = "#b";
  static constexpr int MaxDepth = 256;

  // From what stands between the brackets.
  explicit ActionParser(std::string_view actionStr, bool isDecodeArgs = true);
  ActionParser(std::string actionName, std::string actionStrArg, bool isDecodeArgs);
  // The first action of a text, as ActionReader gives it.
  static std::optional<ActionParser> CreateAction(std::string_view source, bool isDecodeArgs);
  static ActionParser CreateAction(std::string actionName, std::string actionArgStr, bool isDecodeArgs);

  static bool IsBool(std::string_view text);
  // Digits with at most a leading minus and one point that is not last; or a lone minus.
  static bool IsAllNumber(std::string_view text);

  int Count() const { return int(ActionArgs.size()); }
  // All that follows the first ':'; nothing when there is no ':'.
  const std::optional<std::string>& ActionStrArg() const { return _actionStrArg; }
  // As in "Fight :  1 8 [num:2]".
  std::string ToString() const;

  // An argument by position, or the default when it is missing or does not convert.
  template <class T>
  T Get(int index, T defaultValue) const {
    if (index < 0 || index >= Count()) return defaultValue;
    return ActionArgs[size_t(index)].To<T>().value_or(std::move(defaultValue));
  }
  std::string GetString(int index, std::string defaultValue = {}) const { return Get(index, std::move(defaultValue)); }
  int GetInt(int index, int defaultValue = 0) const { return Get(index, defaultValue); }
  float GetFloat(int index, float defaultValue = 0) const { return Get(index, defaultValue); }
  bool GetBool(int index, bool defaultValue = false) const { return Get(index, defaultValue); }

  // A value by key, reading the arguments as "key=value, key=value"; the default when it is missing, empty or does not
  // parse. A type prefix is dropped and decides nothing.
  template <class T>
  T Get(std::string_view key, T defaultValue) const {
    const std::optional<ActionArgument> value = ValueOf(key);
    return value ? value->To<T>().value_or(std::move(defaultValue)) : defaultValue;
  }
  std::string GetString(std::string_view key, std::string defaultValue = {}) const {
    return Get(key, std::move(defaultValue));
  }
  int GetInt(std::string_view key, int defaultValue = 0) const { return Get(key, defaultValue); }
  float GetFloat(std::string_view key, float defaultValue = 0) const { return Get(key, defaultValue); }
  bool GetBool(std::string_view key, bool defaultValue = false) const { return Get(key, defaultValue); }
  bool ContainsKey(std::string_view key) const { return ParseKeyValuePairs().contains(key); }
  std::vector<std::string> GetAllKeys() const;

  std::string ActionName;
  // Empty when there are none, or they were not decoded.
  std::vector<ActionArgument> ActionArgs;

 private:
  ActionParser() = default;

  void Parse(std::string_view actionStr, bool isDecodeArgs, int depth);
  void DecodeArgs(int depth);
  static ActionArgument ReadArgs(std::string_view& rest, int depth);
  static ActionArgument ArgConvert(std::string_view text);
  OrderedMap<std::string, std::string> ParseKeyValuePairs() const;
  std::optional<ActionArgument> ValueOf(std::string_view key) const;

  std::optional<std::string> _actionStrArg;
};

}  // namespace sprout
