/*
 * Reads quest scratch values by key and converts them to the type asked for. The typed getters all
 * go through GetValue, which folds a missing key and a null into one empty result, and they fall
 * back to the caller's default. Children are looked up in the same manner, and
 * StoryProgressContext reads its tag through these getters.
 */
#include "story/quests/ExecutionContext.h"

#include <cmath>

namespace sprout {

std::optional<JsonValue> ExecutionContext::GetValue(const std::string& key) const {
  const int position = ContainsKeyNum(key);
  if (position < 0 || size_t(position) >= Values.size() || Values[size_t(position)].IsNull()) return std::nullopt;
  return Values[size_t(position)];
}

int ExecutionContext::GetInt(const std::string& key, int def) const {
  const std::optional<JsonValue> value = GetValue(key);
  if (!value) return def;
  // A whole number outside the range of int is not cut down: 3000000000 fails here and again in
  // the range test below, and ends as the default.
  if (const std::optional<int64_t> whole = value->ToLong(); whole && std::in_range<int>(*whole)) return int(*whole);
  // A fraction rounds half to even, as the standard conversion does.
  if (const std::optional<double> number = value->ToDouble(); number && std::isfinite(*number)) {
    const double rounded = std::nearbyint(*number);
    // The range is tested before the cast because converting a double that does not fit in an int
    // is undefined behaviour.
    if (rounded >= double(INT32_MIN) && rounded <= double(INT32_MAX)) return int(rounded);
  }
  // Reached by a stored boolean that neither conversion above turned into a number.
  if (const bool* flag = value->GetIf<bool>()) return *flag ? 1 : 0;
  return def;
}

float ExecutionContext::GetFloat(const std::string& key, float def) const {
  const std::optional<JsonValue> value = GetValue(key);
  return value ? value->ToFloat().value_or(def) : def;
}

bool ExecutionContext::GetBool(const std::string& key, bool def) const {
  const std::optional<JsonValue> value = GetValue(key);
  return value ? value->ToBool().value_or(def) : def;
}

std::string ExecutionContext::GetString(const std::string& key, std::string def) const {
  const std::optional<JsonValue> value = GetValue(key);
  return value ? value->ToText() : def;
}

std::shared_ptr<ExecutionContext> ExecutionContext::GetOrCreateChild(const std::string& key) {
  if (std::shared_ptr<ExecutionContext> child = GetChild(key)) return child;
  auto child = std::make_shared<ExecutionContext>();
  // Set also replaces an entry that is present but null, since GetChild reports that as missing.
  Children.Set(key, child);
  return child;
}

std::shared_ptr<ExecutionContext> ExecutionContext::GetChild(const std::string& key) const {
  const int position = Children.ContainsKeyNum(key);
  if (position < 0 || size_t(position) >= Children.Values.size()) return nullptr;
  return Children.Values[size_t(position)];
}

std::optional<std::string> StoryProgressContext::StoryTag() const {
  // Without this test an unset tag would come back as an empty string instead of nullopt.
  if (!_storage->GetValue("StoryTag")) return std::nullopt;
  return _storage->GetString("StoryTag");
}

}  // namespace sprout
