/*
 * Measures frames in which a thousand scale tweens are running, for two tween implementations in
 * turn. Each benchmark makes its tweens and then calls MeasureFrames, which also shuts the engine
 * down and so must come last.
 */
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "engine/core/FrameLoop.h"
#include "engine/host/Application.h"
#include "engine/motion/TweenShortcuts.h"
#include "ui/tween/BasilPlayer.h"

namespace sprout {
namespace {

constexpr int TweenCount = 1000;
constexpr double FrameSeconds = 1.0 / 60;

void MeasureFrames(benchmark::State& state) {
  FrameLoop::Get().RunFrame(FrameSeconds);
  int64_t allocations = 0;
  for (auto _ : state) {
    const int64_t before = AllocationCount();
    FrameLoop::Get().RunFrame(FrameSeconds);
    allocations += AllocationCount() - before;
  }
  // The sum is divided by the number of iterations: 500 allocations in 250 frames are reported as
  // 2.
  state.counters["allocations"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
  ShutDownEngine();
}

// Each scales a node of its own. The aim is at most 0.1 ms a frame, and no allocation.
void ThousandBasilTweens(benchmark::State& state) {
  for (int index = 0; index < TweenCount; ++index) {
    BasilPlayerScale player;
    player.TweenOptions->EaseType = BasilEaseMethod::OutBack;
    // Looping keeps the tweens running for as many iterations as the library asks for; finished
    // ones would make the later frames cheaper.
    player.TweenOptions->IsLoop = true;
    player.Init(Node::Create("Subject"));
    player.Tween()->Start(0);
  }
  MeasureFrames(state);
}
BENCHMARK(ThousandBasilTweens)->Unit(benchmark::kMillisecond);

void ThousandEngineTweens(benchmark::State& state) {
  for (int index = 0; index < TweenCount; ++index) {
    TweenScale(Node::Create("Subject"), Vec3(2), 0.35f).WithEase(Ease::OutBack).Loop(Tween::Forever);
  }
  MeasureFrames(state);
}
BENCHMARK(ThousandEngineTweens)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sprout
