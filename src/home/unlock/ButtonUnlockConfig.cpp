/*
 * Finds a button's entry by a linear search over ButtonEntries; the result points into that
 * vector, so changing the vector can invalidate it.
 */
#include "home/unlock/ButtonUnlockConfig.h"

#include <algorithm>

namespace sprout {

const ButtonUnlockEntry* ButtonUnlockConfig::GetEntry(std::string_view buttonId) const {
  const auto found = std::ranges::find(ButtonEntries, buttonId, &ButtonUnlockEntry::ButtonId);
  return found == ButtonEntries.end() ? nullptr : &*found;
}

}  // namespace sprout
