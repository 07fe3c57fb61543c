#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/fields/TypeOf.h"

// Colour tags for rich text, and enumerations from text.
namespace sprout::StringExtend {

// `color` is a name or a code, as the tag takes it.
std::string ToColorString(std::string_view content, std::string_view color);
// The alpha is left out.
std::string ToColorString(std::string_view content, Color color);

// The value of a name from ENUM_NAMES, in its exact case, or of a decimal number that the enumeration can hold.
std::optional<int64_t> ParseEnum(const EnumType& type, std::string_view value);

// Throws std::invalid_argument for any other text.
template <class T>
T ToEnum(std::string_view value) {
  if (const std::optional<int64_t> number = ParseEnum(TypeOf<T>(), value)) return T(*number);
  throw std::invalid_argument(std::string(value).append(" is not a value of ").append(TypeOf<T>().Name));
}

template <class T>
T ToEnum(std::string_view value, T defaultValue) {
  const std::optional<int64_t> number = ParseEnum(TypeOf<T>(), value);
  return number ? T(*number) : defaultValue;
}

}  // namespace sprout::StringExtend
