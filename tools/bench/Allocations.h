#pragma once

#include <cstdint>

namespace sprout {

// How often this thread has called operator new since it started.
int64_t AllocationCount();

}  // namespace sprout
