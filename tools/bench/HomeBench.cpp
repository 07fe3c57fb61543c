#include <filesystem>
#include <optional>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "BenchLaunch.h"
#include "app/Game.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/system/Files.h"
#include "ui/view/UIManager.h"

namespace sprout {
namespace {

// The home at rest, with its top bar, of a player past the opening: one frame of update, layout and batching.
// The aim: at most 0.3 ms, and 20 draw calls.
void IdleHome(benchmark::State& state) {
  constexpr int64_t MostFrames = 60 * 90;
  constexpr int SettleFrames = 60 * 3;
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("sproutlab-home-bench-{}", getpid());
  Log::SetConsoleEnabled(false);
  Files::RemoveTree(folder);
  {
    std::optional<Game> game;
    LaunchPastTheOpening(game, folder);
    const auto hubIsUp = [] {
      return UIManager::Instance()->IsOpenedView(UIPanel::UserInfoPanel) &&
             UIManager::Instance()->IsOpenedView(UIPanel::HomePanel);
    };
    while (!hubIsUp() && FrameLoop::Get().Frame() < MostFrames)
      FrameLoop::Get().RunFrame(1.0 / 60);
    if (!hubIsUp()) state.SkipWithError("the home was not reached");
    for (int frame = 0; frame < SettleFrames; ++frame)
      FrameLoop::Get().RunFrame(1.0 / 60);
    for (auto _ : state)
      FrameLoop::Get().RunFrame(1.0 / 60);
    state.counters["draw_calls"] = Renderer::Get().DrawCalls();
  }
  Log::SetConsoleEnabled(true);
  Files::RemoveTree(folder);
}
BENCHMARK(IdleHome)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace

}  // namespace sprout
