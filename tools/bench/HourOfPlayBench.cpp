#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "ScreenFrames.h"
#include "app/Inspection.h"
#include "engine/core/Log.h"
#include "engine/system/Files.h"
#include "home/heat/HeatEngineManager.h"
#include "idle/AFKManager.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "playtest/BuildFolders.h"
#include "playtest/Driver.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

// The game played through the playtest driver, not drawn, each screen's frames timed as the player passes it. The
// label names the busiest screen, by the 99th percentile of its frames' update, layout and batching, and every
// screen's figures follow on standard error. The aims: that percentile within 1.5 ms on every screen, and an hour's
// play within 36 s of processor time and 250 MB of resident memory at its end.
namespace sprout {
namespace {

constexpr int HourSeconds = 3600;

double ProcessSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

nlohmann::json Answer(Driver& driver, std::string_view command) {
  return nlohmann::json::parse(driver.Execute(command));
}

std::filesystem::path Folder(std::string_view name) {
  return std::filesystem::temp_directory_path() / fmt::format("sproutlab-{}-bench-{}", name, getpid());
}

// A new player's road by taps, from the opening comic and stories through the first run to the verdict on the first
// plant: tools/playtest/road.txt, less its screenshots. Gives the commands that failed.
int PlayRoad(Driver& driver) {
  std::ifstream road(SourceFolderOfBuild(ProgramFolder()) / "tools/playtest/road.txt");
  int failed = 0;
  for (std::string line; std::getline(road, line);) {
    if (line.empty() || line.starts_with('#') || line.starts_with("shot ")) continue;
    failed += !Answer(driver, line)["ok"].get<bool>();
  }
  return failed;
}

// Taps through what the home shows a player who has just grown, as the road's player does, until the home has had the
// focus for five seconds with nothing to close: stories, guides, notices and the level's rewards.
void SettleHome(Driver& driver) {
  int quiet = 0;
  for (int glance = 0; glance < 1200 && quiet < 25; ++glance) {
    const nlohmann::json look = Answer(driver, "look");
    std::string tap;
    for (const nlohmann::json& button : look["buttons"]) {
      const std::string path = button["path"].get<std::string>();
      const auto holds = [&](std::string_view part) { return path.find(part) != std::string::npos; };
      const bool ownBar = holds("/HomePanel/") || holds("/UserInfoPanel/") || holds("/SwitchPanel/");
      if (path.ends_with("StoryPanel/Normal/Next") || holds("/GuidePanel/") ||
          (!ownBar && (path.ends_with("/Close") || path.ends_with("/CloseBtn"))) ||
          path.ends_with("SurveyPanel/Window/Body/Buttons/Quit") || path.ends_with("HeatLotteryPanel/FullScreen")) {
        tap = path;
      }
    }
    if (!tap.empty()) Answer(driver, "tap " + tap);
    quiet = look["focus"] == "HomePanel" && tap.empty() ? quiet + 1 : 0;
    Answer(driver, "run 0.2");
  }
}

// Whatever took the game from the robot, it is handed back, as a player watching would: a notice that stopped it is
// turned down first, for it would stop it again at once.
void HandBack(Driver& driver, AFKManager& robot) {
  if (robot.ControlState() != AFKControlState::Yielded) return;
  if (Inspection::FocusedPanel() == "CommonTipPanel") Answer(driver, "tap CommonTipPanel/Window/Body/Buttons/Cancel");
  robot.TryResumeControl();
}

// An hour of the idle robot's play, from a new player who has played the road and then grown to the robot's level: run
// after run, with the home, the run screen, the judging and the results between them, as a player watching sees them.
void HourOfPlay(benchmark::State& state) {
  const auto folder = Folder("hour");
  Log::SetConsoleEnabled(false);
  for (auto _ : state) {
    Files::RemoveTree(folder);
    ScreenFrames frames;
    bool timing = false;
    Driver driver({.Launch = {.DataFolder = folder},
                   .Seed = 1,
                   .Now = DateTime::Parse("2026-03-02T10:00:00"),
                   .FrameTimed = [&](double milliseconds, double readingMilliseconds) {
                     if (timing) frames.Add(milliseconds, readingMilliseconds);
                   }});
    if (PlayRoad(driver) > 0) state.SkipWithError("the road did not play through");
    SettleHome(driver);
    // The experience of the days up to the robot's level, and the hours that it may play.
    const ResearchInstituteMgr& institute = *ResearchInstituteMgr::Instance();
    int64_t needed = 0;
    for (int level = 1; level < ResearchInstituteMgr::UNLOCK_LEVEL_AFK; ++level)
      needed += institute.GetExpForNextLevel(level);
    EventManager::Instance()->SendEvent(GameEventCode::AddExp, int(needed - ResearchInstituteMgr::Data().TotalExp));
    SettleHome(driver);
    AFKManager& robot = *AFKManager::Instance();
    robot.AddDuration(float(HourSeconds * 2));
    if (!robot.TryStartSessionAndControl()) state.SkipWithError("the robot did not start");
    const int runsBefore = HeatEngineManager::Instance()->CurrentOverheat();
    Answer(driver, "stats");

    timing = true;
    const double start = ProcessSeconds();
    for (int second = 0; second < HourSeconds; ++second) {
      driver.Execute("run 1");
      HandBack(driver, robot);
    }
    // Less the meter's own work.
    const double hour = ProcessSeconds() - start - frames.OwnMilliseconds() / 1000;
    timing = false;
    const nlohmann::json stats = Answer(driver, "stats");
    frames.Report(state);
    state.counters["hour_cpu_s"] = hour;
    state.counters["frames_cpu_s"] = frames.TotalMilliseconds() / 1000;
    state.counters["rss_mb"] = stats["rss_mb"].get<double>();
    state.counters["errors"] = stats["errors"].get<double>();
    state.counters["runs"] = HeatEngineManager::Instance()->CurrentOverheat() - runsBefore;
    Answer(driver, "quit");
  }
  Log::SetConsoleEnabled(true);
  Files::RemoveTree(folder);
}
BENCHMARK(HourOfPlay)->Unit(benchmark::kSecond)->Iterations(1)->MeasureProcessCPUTime();

// The road alone, as a new player plays it.
void NewPlayersRoad(benchmark::State& state) {
  const auto folder = Folder("road");
  Log::SetConsoleEnabled(false);
  for (auto _ : state) {
    Files::RemoveTree(folder);
    ScreenFrames frames;
    Driver driver({.Launch = {.DataFolder = folder},
                   .Seed = 1,
                   .Now = DateTime::Parse("2026-03-02T10:00:00"),
                   .FrameTimed = [&](double milliseconds, double readingMilliseconds) {
                     frames.Add(milliseconds, readingMilliseconds);
                   }});
    const int failed = PlayRoad(driver);
    frames.Report(state);
    state.counters["failed_commands"] = failed;
    state.counters["errors"] = Answer(driver, "stats")["errors"].get<double>();
    if (!driver.HasQuit()) Answer(driver, "quit");
  }
  Log::SetConsoleEnabled(true);
  Files::RemoveTree(folder);
}
BENCHMARK(NewPlayersRoad)->Unit(benchmark::kSecond)->Iterations(1)->MeasureProcessCPUTime();

}  // namespace
}  // namespace sprout
