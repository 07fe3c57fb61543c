#pragma once

#include <string>

namespace sprout {

// The calls that led here, innermost first, one to a line.
std::string CurrentCallStack();

}  // namespace sprout
