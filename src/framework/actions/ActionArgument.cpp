/*
 * Converts an argument's stored value by trying the types that it may hold, with an empty result
 * where a text does not parse or the value is a nested action; only ToString has an answer for
 * every type.
 */
#include "framework/actions/ActionArgument.h"

#include "engine/core/NumberText.h"
#include "engine/core/Numbers.h"
#include "framework/actions/ActionParser.h"

namespace sprout {

// Held through a shared pointer because ActionParser is incomplete in the header and itself
// contains arguments; copies share one constant action.
ActionArgument::ActionArgument(ActionParser action) : _value(std::make_shared<const ActionParser>(std::move(action))) {}

std::optional<int> ActionArgument::ToInt() const {
  if (const auto* number = GetIf<int>()) return *number;
  if (const auto* number = GetIf<float>()) return CheckedCast<int>(RoundHalfToEven(*number));
  if (const auto* flag = GetIf<bool>()) return int(*flag);
  if (const auto* text = GetIf<std::string>()) return ParseInt(*text);
  return std::nullopt;
}

std::optional<float> ActionArgument::ToFloat() const {
  if (const auto* number = GetIf<int>()) return float(*number);
  if (const auto* number = GetIf<float>()) return *number;
  if (const auto* flag = GetIf<bool>()) return float(*flag);
  if (const auto* text = GetIf<std::string>()) return ParseFloat(*text);
  return std::nullopt;
}

std::optional<bool> ActionArgument::ToBool() const {
  // Texts go first, since ToFloat would read them as numbers. The rest count as true unless zero,
  // so 0.5 is true although ToInt rounds it to 0.
  if (const auto* text = GetIf<std::string>()) return ParseBool(*text);
  if (const std::optional<float> number = ToFloat()) return *number != 0;
  return std::nullopt;
}

std::string ActionArgument::ToString() const {
  if (const auto* number = GetIf<int>()) return std::to_string(*number);
  if (const auto* number = GetIf<float>()) return NumberToText(*number);
  if (const auto* flag = GetIf<bool>()) return std::string(BoolToText(*flag));
  if (const auto* action = GetIf<ActionParser>()) return action->ToString();
  return std::get<std::string>(_value);
}

}  // namespace sprout
