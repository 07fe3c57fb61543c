/*
 * Splits the text of a condition range at its comma and parses the pieces into the two ends.
 */
#include "framework/random/RandomNode.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/NumberText.h"

namespace sprout {

std::pair<int, int> ParseConditionRange(std::string_view range) {
  const size_t comma = range.find(',');
  const std::optional<int> min = ParseInt(range.substr(0, comma));
  const bool hasTwoPieces = comma != range.npos && comma == range.rfind(',');
  // Without a comma the one number is both ends, so "5" gives 5 and 5.
  const std::optional<int> max = hasTwoPieces ? ParseInt(range.substr(comma + 1)) : min;
  if (!min || !max) throw std::invalid_argument(fmt::format("\"{}\" is not a range of condition values", range));
  return {*min, *max};
}

}  // namespace sprout
