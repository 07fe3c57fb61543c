#pragma once

#include <string>
#include <string_view>

namespace sprout {

// Compares dotted versions of two to four numbers; anything else never counts as lower.
class NimboVersionComparer {
 public:
  // Whether `current` is strictly lower than `minimum`. False when either is blank or does not read.
  static bool IsLessThan(std::string_view current, std::string_view minimum);
  // Trimmed, and without one leading "v" or "V".
  static std::string Normalize(std::string_view version);
};

}  // namespace sprout
