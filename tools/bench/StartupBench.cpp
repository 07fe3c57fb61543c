#include <filesystem>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/Game.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/system/Files.h"
#include "game/startup/boot/BeginStaticPanel.h"

namespace sprout {
namespace {

// From an empty data folder until the boot screen has gone, with every frame batched but none rasterised.
// Aim: at most 1 s of processor time.
void LaunchToHome(benchmark::State& state) {
  constexpr int64_t MostFrames = 60 * 60;
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("sproutlab-bench-{}", getpid());
  Log::SetConsoleEnabled(false);
  for (auto _ : state) {
    Files::RemoveTree(folder);
    const Game game({.DataFolder = folder});
    while (BeginStaticPanel::Exists() && FrameLoop::Get().Frame() < MostFrames) {
      FrameLoop::Get().RunFrame(1.0 / 60);
    }
    if (BeginStaticPanel::Exists()) state.SkipWithError("the home was not reached");
    state.counters["frames"] = double(FrameLoop::Get().Frame());
  }
  Log::SetConsoleEnabled(true);
  Files::RemoveTree(folder);
}
BENCHMARK(LaunchToHome)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

}  // namespace sprout
