// Sets monkeys loose on the game, each in a process of its own so that a crash costs only its own run:
//
//   build/monkey --from fresh --from early=DIR --seeds 1-100 --steps 2000 --jobs 3 --out /tmp/monkey
//
// Each run starts from a copy of one folder (a player's data folder, made by play; `fresh` is a new player) with a
// seed of its own. A run that fails keeps OUT/NAME-SEED/: the player's folder, the game's log, and replay/, which
// build/playtest plays again (replay/launch.txt has its command line). Runs that pass leave nothing behind.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/CommandLine.h"
#include "engine/core/NumberText.h"
#include "monkey/Monkey.h"

namespace {

using namespace sprout;
namespace fs = std::filesystem;

// The name becomes part of the folder name of each run that starts here, as in early-12.
struct Start {
  std::string Name;
  // Empty for a new player.
  fs::path Folder;
};

// Shared by both roles of the program. The parent uses the starts, the seed range, the jobs and
// the output folder; a child uses One, Replay and Seed. Steps serves both, as the parent passes it
// on.
struct Settings {
  std::vector<Start> Starts;
  uint64_t FirstSeed = 1;
  uint64_t LastSeed = 1;
  int64_t Steps = 1000;
  int Jobs = 3;
  fs::path Out = "/tmp/monkey";
  // One run in this process, for the parent: --one DATA --replay DIR.
  std::optional<fs::path> One;
  fs::path Replay;
  uint64_t Seed = 1;
};

std::optional<uint64_t> Count(std::string_view text) {
  const std::optional<int64_t> number = ParseLong(text);
  // A negative number is refused here, since the cast below would turn -1 into the largest
  // uint64_t.
  if (!number || *number < 0) return std::nullopt;
  return uint64_t(*number);
}

// A count into `to`; false when the text is none.
template <typename Number>
bool TakeCount(std::string_view text, Number& to) {
  const std::optional<uint64_t> count = Count(text);
  if (count) to = Number(*count);
  return count.has_value();
}

bool TakeStart(const std::string& from, std::vector<Start>& starts) {
  const size_t equals = from.find('=');
  if (from == "fresh") {
    starts.push_back({"fresh", {}});
    return true;
  }
  // The text is split at the first equals sign, so a folder may have more of them in its path:
  // `early=/saves/a=b` gives `early` and `/saves/a=b`.
  if (equals == std::string::npos || !fs::is_directory(from.substr(equals + 1))) return false;
  starts.push_back({from.substr(0, equals), fs::absolute(from.substr(equals + 1))});
  return true;
}

bool TakeSeeds(const std::string& seeds, Settings& settings) {
  const size_t dash = seeds.find('-');
  const std::optional<uint64_t> first = Count(seeds.substr(0, dash));
  // Without a dash the first substr has taken the whole text, so `7` gives the range 7 to 7, while
  // `5-9` gives 5 to 9. A range that runs backwards, as `9-5`, is refused.
  const std::optional<uint64_t> last = dash == std::string::npos ? first : Count(seeds.substr(dash + 1));
  if (!first || !last || *last < *first) return false;
  settings.FirstSeed = *first;
  settings.LastSeed = *last;
  return true;
}

// Gives an exit status when the command line has been answered without a run.
std::optional<int> Parse(int argc, char** argv, Settings& settings) {
  ProgramOptions options(
      "Sets monkeys loose on the game, each run in a process of its own. A run that fails keeps OUT/NAME-SEED/, whose "
      "replay/launch.txt plays its last launch again through build/playtest.");
  options.AddRepeatedOption("--from", "fresh|NAME=DIR",
                            "Where runs start: a new player, or a copy of a player's data folder; again for more "
                            "(default fresh)",
                            [&](const std::string& from) { return TakeStart(from, settings.Starts); });
  options.AddOption("--seeds", "A-B", "The seeds to run, A to B or A alone, each from every start (default 1)",
                    [&](const std::string& seeds) { return TakeSeeds(seeds, settings); });
  options.AddOption("--steps", "N", "Steps of each run (default 1000)",
                    [&](const std::string& text) { return TakeCount(text, settings.Steps); });
  options.AddOption("--jobs", "N", "Runs at once (default 3)",
                    [&](const std::string& text) { return TakeCount(text, settings.Jobs); });
  options.AddOption("--out", "DIR", "Where failed runs are kept (default /tmp/monkey)", [&](const std::string& out) {
    if (out.empty()) return false;
    settings.Out = fs::absolute(out);
    return true;
  });
  // A parent's command line for each of its runs.
  options.AddOption("--one", "DATA", "", [&](const std::string& data) {
    settings.One = data;
    return !data.empty();
  });
  options.AddOption("--replay", "DIR", "", [&](const std::string& replay) {
    settings.Replay = replay;
    return !replay.empty();
  });
  options.AddOption("--seed", "N", "", [&](const std::string& text) { return TakeCount(text, settings.Seed); });
  if (const std::optional<int> status = options.Parse(argc, argv)) return status;
  if (settings.One && settings.Replay.empty()) return options.Refuse("--one needs --replay");
  // Added after parsing and not as the field's default, so that a --from takes the place of the
  // new player instead of joining it.
  if (settings.Starts.empty()) settings.Starts.push_back({"fresh", {}});
  // With no jobs allowed, PlayAll would start no child, and its wait would end the loop before a
  // single run.
  settings.Jobs = std::max(1, settings.Jobs);
  return std::nullopt;
}

// Linux keeps this link to the running executable, so the children run the same program whatever
// the working directory is.
fs::path ThisProgram() {
  return fs::read_symlink("/proc/self/exe");
}

// The child's side. Its standard output is the result.txt that Reap reads: the first line sums up
// the run, and after a failure the lines behind it say what went wrong. The exit status tells the
// parent which of the two it was.
int PlayOne(const Settings& settings) {
  const MonkeyReport report = Monkey(MonkeyOptions{.DataFolder = *settings.One,
                                                   .ReplayFolder = settings.Replay,
                                                   .Seed = settings.Seed,
                                                   .Steps = settings.Steps,
                                                   .Playtest = (ThisProgram().parent_path() / "playtest").string()})
                                  .Play();
  std::cout << fmt::format("{} steps, {} launches, {} panels seen", report.Steps, report.Launches, report.Panels.size())
            << std::endl;
  if (report.Failure.empty()) return EXIT_SUCCESS;
  std::cout << report.Failure << std::endl;
  return EXIT_FAILURE;
}

// One start played with one seed. The folder holds the copied data/, the replay/ and the two files
// that take the child's output.
struct Job {
  std::string Name;
  uint64_t Seed = 0;
  fs::path Folder;
};

// Gives an empty text when the file cannot be opened, which Reap reports as a missing report.
std::string ReadAll(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

// The folder is made ready before the fork, so that a failed copy throws in the parent and ends
// the whole program with a message. The run plays in its own copy, so one start can serve many
// runs at once.
pid_t Spawn(const Settings& settings, const Start& start, const Job& job) {
  // A folder kept from an earlier failure with the same name and seed is replaced.
  fs::remove_all(job.Folder);
  fs::create_directories(job.Folder / "data");
  if (!start.Folder.empty()) fs::copy(start.Folder, job.Folder / "data", fs::copy_options::recursive);
  const pid_t child = fork();
  // The parent leaves here; what follows runs in the child alone.
  if (child != 0) return child;
  const int result = open((job.Folder / "result.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int log = open((job.Folder / "log.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Open descriptors outlast execl, so the new program's report and log go to files of its own and
  // do not mix with those of the runs beside it.
  dup2(result, STDOUT_FILENO);
  dup2(log, STDERR_FILENO);
  const std::string program = ThisProgram().string();
  const std::string data = (job.Folder / "data").string();
  const std::string replay = (job.Folder / "replay").string();
  const std::string seed = std::to_string(job.Seed);
  const std::string steps = std::to_string(settings.Steps);
  // execl takes bare pointers, which is why the texts above are held in named strings until the
  // call.
  execl(program.c_str(), program.c_str(), "--one", data.c_str(), "--replay", replay.c_str(), "--seed", seed.c_str(),
        "--steps", steps.c_str(), nullptr);
  // Reached only when execl has failed. _exit skips the flushing of the output buffers copied from
  // the parent, which would print their contents a second time. Reap sees exit status 127.
  _exit(127);
}

// Gives whether it passed; prints what failed.
bool Reap(const Job& job, int status) {
  const std::string result = ReadAll(job.Folder / "result.txt");
  const std::string first = result.substr(0, result.find('\n'));
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    fmt::print("{} seed {}: {}\n", job.Name, job.Seed, first);
    // Flushed so that progress shows at once even in a pipe, and so that the next fork copies no
    // pending text.
    std::fflush(stdout);
    fs::remove_all(job.Folder);
    return true;
  }
  std::string why = WIFSIGNALED(status) ? fmt::format("died of signal {}", WTERMSIG(status))
                                        : fmt::format("exit status {}", WEXITSTATUS(status));
  // A failed run prints its whole report, where one that passed prints only its first line.
  fmt::print("FAILED {} seed {} ({}): {}\n", job.Name, job.Seed, why,
             result.empty() ? "no report; see the log" : result);
  fmt::print("  kept in {}; replay/launch.txt replays the last launch\n", job.Folder.string());
  std::fflush(stdout);
  return false;
}

// Keeps up to Jobs children running: it fills the free places, waits for any child to end, reaps
// it and fills again, until the queue and the running map are both empty.
int PlayAll(const Settings& settings) {
  std::vector<std::pair<const Start*, Job>> queue;
  // Seed by seed, so that a run stopped early has had every start.
  for (uint64_t seed = settings.FirstSeed; seed <= settings.LastSeed; ++seed) {
    for (const Start& start : settings.Starts) {
      queue.push_back({&start, {start.Name, seed, settings.Out / fmt::format("{}-{}", start.Name, seed)}});
    }
  }
  const auto began = std::chrono::steady_clock::now();
  std::map<pid_t, Job> running;
  size_t next = 0;
  int failed = 0;
  while (next < queue.size() || !running.empty()) {
    while (next < queue.size() && int(running.size()) < settings.Jobs) {
      const auto& [start, job] = queue[next++];
      running.emplace(Spawn(settings, *start, job), job);
    }
    int status = 0;
    const pid_t done = wait(&status);
    if (done < 0) break;
    const auto found = running.find(done);
    // A child that is not one of the runs is passed over.
    if (found == running.end()) continue;
    failed += !Reap(found->second, status);
    running.erase(found);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  fmt::print("{} runs of {} steps, {} failed, in {:.0f} s\n", queue.size(), settings.Steps, failed, seconds);
  return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

// The try covers parsing and both roles. In a child the message goes to log.txt, as its standard
// error does, so a run that throws before reporting leaves result.txt empty.
int main(int argc, char** argv) try {
  Settings settings;
  if (const std::optional<int> status = Parse(argc, argv, settings)) return *status;
  return settings.One ? PlayOne(settings) : PlayAll(settings);
} catch (const std::exception& error) {
  fmt::print(stderr, "monkey cannot run: {}\n", error.what());
  return EXIT_FAILURE;
}
