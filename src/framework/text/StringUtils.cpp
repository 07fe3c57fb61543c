#include "framework/text/StringUtils.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"

namespace sprout::StringUtils {
namespace {

constexpr std::string_view RangeOpening = "Range(";

std::string SpellOut(std::string_view range) {
  const std::vector<std::string> ends =
      Split(range.substr(RangeOpening.size(), range.size() - RangeOpening.size() - 1), ',');
  const std::optional<int> first = ParseInt(ends.front());
  const std::optional<int> last = ends.size() > 1 ? ParseInt(ends[1]) : std::nullopt;
  if (!first || !last) throw std::invalid_argument(fmt::format("\"{}\" needs two whole numbers", range));
  if (int64_t(*last) - *first >= LongestRange) throw std::invalid_argument(fmt::format("\"{}\" is too long", range));

  std::string numbers = std::to_string(*first);
  for (int number = *first; number < *last; ++number) {
    numbers += ',' + std::to_string(number + 1);
  }
  return numbers;
}

template <class T>
std::vector<T> DecodeList(std::string_view text, std::optional<T> (*parse)(std::string_view)) {
  std::vector<T> numbers;
  for (const std::string& piece : Split(DecodeRangeNum(text), ',')) {
    if (const std::optional<T> number = parse(piece)) numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace

std::string DecodeRangeNum(std::string_view text) {
  const size_t start = text.find(RangeOpening);
  if (start == std::string_view::npos) return std::string(text);
  const size_t end = text.find(')', start);
  if (end == std::string_view::npos)
    throw std::invalid_argument(fmt::format("The range in \"{}\" is not closed", text));
  const std::string_view range = text.substr(start, end + 1 - start);
  return ReplaceAll(text, range, SpellOut(range));
}

std::vector<int> DecodeRangeNumList(std::string_view text) {
  return DecodeList(text, ParseInt);
}

std::vector<float> DecodeRangeFloatNumList(std::string_view text) {
  return DecodeList(text, ParseFloat);
}

}  // namespace sprout::StringUtils
