#pragma once

#include <source_location>

namespace sprout {

// The body of a function whose feature the game does not have yet. Says so in the log, once for each place.
void NotBuilt(std::source_location where = std::source_location::current());

}  // namespace sprout
