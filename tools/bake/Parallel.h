#pragma once

#include <cstddef>
#include <functional>

namespace sprout {

// Calls `work` for each index below `count`, on several threads. Once all have ended, throws the first failure.
void RunInParallel(size_t count, const std::function<void(size_t index)>& work);

}  // namespace sprout
