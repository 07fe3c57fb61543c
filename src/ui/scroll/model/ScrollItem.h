#pragma once

#include <ranges>
#include <vector>

#include "ui/view/events/Payload.h"

namespace sprout {

// An item of any type, or none. A cell reads it with Is<T> and Get<T>.
using ScrollItem = PayloadValue;

template <std::ranges::input_range Items>
std::vector<ScrollItem> ToScrollItems(const Items& items) {
  std::vector<ScrollItem> copies;
  for (const auto& item : items) {
    copies.emplace_back(item);
  }
  return copies;
}

}  // namespace sprout
