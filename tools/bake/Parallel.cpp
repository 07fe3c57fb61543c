/*
 * Shares out indexes through one atomic counter, so a thread that finishes early takes the next
 * index and none is taken twice. There are no more threads than indexes, and none for a count of
 * 0.
 */
#include "bake/Parallel.h"

#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace sprout {

void RunInParallel(size_t count, const std::function<void(size_t index)>& work) {
  std::atomic<size_t> next = 0;
  const auto takeWork = [&] {
    for (size_t index = next++; index < count; index = next++) {
      work(index);
    }
  };
  std::vector<std::future<void>> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
  for (std::future<void>& worker : workers) {
    worker = std::async(std::launch::async, takeWork);
  }
  for (std::future<void>& worker : workers) {
    // This rethrows a worker's exception. The futures not yet asked then wait for their threads as
    // the vector is destroyed, so no thread outlives `next` or `work`.
    worker.get();
  }
}

}  // namespace sprout
