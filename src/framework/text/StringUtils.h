#pragma once

#include <string>
#include <string_view>
#include <vector>

// Lists of numbers as content writes them: "1,Range(3,5)" is 1, 3, 4 and 5.
namespace sprout::StringUtils {

inline constexpr int LongestRange = 100'000;

// Spells out the first range wherever it stands; a different one stays as it is. Throws std::invalid_argument for a
// range that is malformed or longer than LongestRange.
std::string DecodeRangeNum(std::string_view text);
// These pass over whatever is not a number.
std::vector<int> DecodeRangeNumList(std::string_view text);
std::vector<float> DecodeRangeFloatNumList(std::string_view text);

}  // namespace sprout::StringUtils
