#include "framework/text/StringExtend.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/NumberText.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

namespace sprout::StringExtend {

std::string ToColorString(std::string_view content, std::string_view color) {
  return fmt::format("<color={}>{}</color>", color, content);
}

std::string ToColorString(std::string_view content, Color color) {
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * UINT8_MAX); };
  return ToColorString(content, fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b)));
}

std::optional<int64_t> ParseEnum(const EnumType& type, std::string_view value) {
  const std::optional<int64_t> number = ParseLong(value);
  if (!number) return type.ValueOf(Trim(value));
  return *number >= type.Lowest() && std::cmp_less_equal(*number, type.Highest()) ? number : std::nullopt;
}

}  // namespace sprout::StringExtend
