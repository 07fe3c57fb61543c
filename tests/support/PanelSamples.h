#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace sprout {

// Opens a panel in one of its states.
using PanelSample = std::function<void()>;

// For a panel that lists none, the one that opens it with no parameters.
std::vector<PanelSample> SamplesOf(std::string_view table);

}  // namespace sprout
