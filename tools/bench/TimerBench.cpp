/*
 * Measures the time and the allocations of frames in which a thousand timers are live and none of
 * them ends, reading the allocation count before and after the whole measured loop.
 */
#include <benchmark/benchmark.h>

#include "bench/Allocations.h"
#include "engine/core/FrameLoop.h"
#include "engine/host/Application.h"
#include "framework/loop/GameUpdateMgr.h"

namespace sprout {
namespace {

// Aim: no allocation.
void IdleFrameWithAThousandTimers(benchmark::State& state) {
  constexpr float NeverSeconds = 1e9f;
  float sum = 0;
  for (int timer = 0; timer < 1000; ++timer) {
    GameUpdateMgr::Instance()->CreateTimer(NeverSeconds, {}, [&sum](float progress) { sum += progress; });
  }
  // One frame goes by unmeasured, so that work the new timers cause once is not counted.
  FrameLoop::Get().RunFrame(1.0 / 60);
  const int64_t before = AllocationCount();
  for (auto _ : state) {
    FrameLoop::Get().RunFrame(1.0 / 60);
  }
  const int64_t allocations = AllocationCount() - before;
  state.counters["allocations"] = double(allocations);
  ShutDownEngine();
}
BENCHMARK(IdleFrameWithAThousandTimers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sprout
