#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BenchLaunch.h"
#include "engine/core/Log.h"
#include "engine/system/Files.h"
#include "engine/system/Processes.h"
#include "playtest/BuildFolders.h"

// The processor time of a whole process from its launch to the first screen that a player can use, as the game is
// started: the playtest driver, next to this program, which starts up as the game does but opens no window. Each
// iteration is a new process. A new player's first screen is the opening comic; a returning player's is the home.
// The aim: at most 1 s, the child's user and system time together.
namespace sprout {
namespace {

std::filesystem::path Driver() {
  return ProgramFolder() / "playtest";
}

// The child's processor seconds, or nothing when it failed or did not reach the screen.
std::optional<double> LaunchUntil(const std::filesystem::path& folder, std::string_view panel) {
  const std::filesystem::path commands = folder.parent_path() / "commands.txt";
  const std::filesystem::path answers = folder.parent_path() / "answers.jsonl";
  std::ofstream(commands) << fmt::format("until {} 60\nquit\n", panel);
  pid_t child = 0;
  const ProcessStreams streams{.Input = commands, .Output = answers, .Errors = "/dev/null"};
  if (StartProcess(child, {Driver().string(), "--data-dir", folder.string()}, streams) != 0) return std::nullopt;
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  const std::optional<std::string> printed = Files::Read(answers);
  if (!printed || !printed->starts_with(R"({"ok":true)")) return std::nullopt;
  const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void LaunchInItsOwnProcess(benchmark::State& state) {
  const bool returning = state.range(0) == 1;
  const auto top = std::filesystem::temp_directory_path() / fmt::format("sproutlab-launch-bench-{}", getpid());
  const auto folder = top / "data";
  Files::RemoveTree(top);
  std::filesystem::create_directories(top);
  if (returning) {
    Log::SetConsoleEnabled(false);
    std::optional<Game> game;
    LaunchPastTheOpening(game, folder);
    game.reset();
    Log::SetConsoleEnabled(true);
  }
  double most = 0;
  for (auto _ : state) {
    if (!returning) Files::RemoveTree(folder);
    const std::optional<double> seconds = LaunchUntil(folder, returning ? "HomePanel" : "CGPlayerPanel");
    if (!seconds) {
      state.SkipWithError(fmt::format("{} did not reach its first screen", Driver().string()).c_str());
      break;
    }
    state.SetIterationTime(*seconds);
    most = std::max(most, *seconds);
  }
  state.counters["most_cpu_s"] = most;
  Files::RemoveTree(top);
}
BENCHMARK(LaunchInItsOwnProcess)
    ->ArgName("returning")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sprout
