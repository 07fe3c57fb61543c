#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/NumberText.h"
#include "game/startup/account/Account.h"
#include "support/Accounts.h"
#include "support/RoadTest.h"

namespace sprout {
namespace {

namespace fs = std::filesystem;

// The game is killed outright (SIGKILL) at random moments of play, and launched again on what it left: each time it
// starts from a whole earlier state, and pays nothing twice. Each stretch of play starts from a folder of its own, so
// every kill lands somewhere in a known stretch.
//
// The game runs only in child processes, so that the test's own process forks with no game and no threads in it.
// A short, fixed stretch runs with the other tests; for the long run, by hand:
//
//   SPROUT_KILLS=1000 SPROUT_KILL_SEED=7 build/unit_tests --gtest_filter='KillTest.*'
//
// A failure names the kill and its moment, and keeps the folder the game left under build/kills/seed-N/.
class KillTest : public RoadTest {
 protected:
  // When the road starts.
  static DateTime FirstDay() { return DateTime(2026, 3, 2, 10); }

  struct Stretch {
    std::string Name;
    // What the stretch starts from.
    fs::path Folder;
    // The play that is killed.
    std::function<void()> Play;
    // After the kill: launched on what the game left, checked, and played on far enough to show that nothing is paid
    // twice or lost.
    std::function<void()> Check;
    double WallSeconds = 0;
  };

  static int Setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    const std::optional<int64_t> value = text ? ParseLong(text) : std::nullopt;
    return value ? int(*value) : fallback;
  }

  // The failures that the test has had so far, which a child takes over from its parent.
  static int FailedParts() {
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    int failed = 0;
    for (int part = 0; part < result.total_part_count(); ++part)
      failed += result.GetTestPartResult(part).failed();
    return failed;
  }

  // Runs the body in a child process, which ends when it does: 0 when the body added no failure.
  static pid_t InChild(const std::function<void()>& body, bool quiet) {
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid != 0) return pid;
    if (quiet) {
      const int nothing = open("/dev/null", O_WRONLY);
      dup2(nothing, STDOUT_FILENO);
      dup2(nothing, STDERR_FILENO);
    }
    const int failedBefore = FailedParts();
    body();
    std::fflush(stdout);
    _exit(FailedParts() > failedBefore ? 1 : 0);
  }

  static int Wait(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
  }

  // 0 when it passed.
  static int RunInChild(const std::function<void()>& body) {
    const int status = Wait(InChild(body, false));
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  void Keep(const fs::path& to) {
    fs::remove_all(to);
    fs::create_directories(to);
    fs::copy(DataFolder().Path(), to, fs::copy_options::recursive);
  }

  // Launched, until the comic or the home has the player.
  void LaunchAt(DateTime now) {
    Launch({}, {540, 960}, 1, now);
    WaitUntilStarted();
  }

  // The room's income waiting on the home, claimed by its button. Gives the gold then.
  int64_t ClaimIncome() {
    for (int glance = 0; glance < 100; ++glance) {
      const nlohmann::json look = Look();
      if (const nlohmann::json* get = Button(look, "OfflineTipPanel/Window/Body/Buttons/Get")) {
        Tap(*get);
        Run(2);
        break;
      }
      if (const nlohmann::json* close = Button(look, "SignPanel/Window/Close")) Tap(*close);
      Run(0.1);
    }
    return SettledGold();
  }

  // What every launch after a kill must show: the documents whole, nothing set aside, nothing below zero.
  void ExpectWhole() {
    const nlohmann::json docs = Do("docs");
    ASSERT_TRUE(docs["game"].is_object() && docs["system"].is_object()) << docs.dump();
    const AccountGameData& game = *Account::Instance()->AccountGameData;
    EXPECT_GE(game.GoldCurrency(), 0);
    EXPECT_GE(game.PointCurrency(), 0);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(DataFolder().Path())) {
      EXPECT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos)
          << entry.path() << " was set aside";
    }
  }
};

TEST_F(KillTest, AGameKilledAtRandomMomentsStartsAgainWholeAndPaysNothingTwice) {
  const int kills = Setting("SPROUT_KILLS", 20);
  const int seed = Setting("SPROUT_KILL_SEED", 1);
  const fs::path kept = BuildFolder() / "kills" / fmt::format("seed-{}", seed);
  const fs::path fresh = kept / "start-fresh";
  const fs::path opened = kept / "start-opened";
  const fs::path away = kept / "start-away";

  // The starting folders: a new player, one past the opening, and one whose room has earned for eight hours.
  ASSERT_EQ(RunInChild([&] {
              Keep(fresh);
              PlayOpening();
              Do("quit");
              Keep(opened);
              LaunchAt(FirstDay().AddHours(1));
              ASSERT_TRUE(KeepAPlantInTheRoom());
              Do("quit");
              Keep(away);
            }),
            0);

  // The income of the absence, as a game that is not killed is paid it.
  const fs::path paidFile = kept / "paid.txt";
  ASSERT_EQ(RunInChild([&] {
              RestoreDataFolder(away);
              LaunchAt(FirstDay().AddHours(9));
              const int64_t before = Gold();
              const int64_t after = ClaimIncome();
              EXPECT_GT(after, before);
              std::ofstream(paidFile) << after;
            }),
            0);
  int64_t paid = 0;
  std::ifstream(paidFile) >> paid;

  std::vector<Stretch> stretches = {
      {.Name = "opening",
       .Folder = fresh,
       .Play = [this] { PlayOpening(); },
       .Check =
           [this] {
             LaunchAt(FirstDay().AddHours(1));
             ExpectWhole();
           }},
      {.Name = "runs",
       .Folder = opened,
       .Play =
           [this] {
             LaunchAt(FirstDay().AddHours(1));
             PlayRunFromHome("自然协议");
             PlayRunFromHome("自然协议");
           },
       .Check =
           [this] {
             LaunchAt(FirstDay().AddHours(2));
             ExpectWhole();
           }},
      {.Name = "income",
       .Folder = away,
       .Play =
           [this] {
             LaunchAt(FirstDay().AddHours(9));
             ClaimIncome();
             Run(2);
           },
       .Check =
           [this, paid] {
             LaunchAt(FirstDay().AddHours(9).AddHours(1.0 / 60));
             ExpectWhole();
             const int64_t gold = ClaimIncome();
             EXPECT_GE(gold, paid) << "the income was lost";
             EXPECT_LT(gold, paid + 10) << "the income was paid twice";
           }},
  };
  // How long each stretch plays when it is left alone, so that the kills fall all over it.
  for (Stretch& stretch : stretches) {
    RestoreDataFolder(stretch.Folder);
    const auto began = std::chrono::steady_clock::now();
    ASSERT_EQ(RunInChild(stretch.Play), 0) << stretch.Name << " does not play through";
    stretch.WallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    ASSERT_EQ(RunInChild(stretch.Check), 0) << stretch.Name << " does not check out unkilled";
    std::printf("%s plays for %.2f s\n", stretch.Name.c_str(), stretch.WallSeconds);
  }

  std::mt19937_64 chance(seed);
  int finished = 0;
  for (int trial = 0; trial < kills; ++trial) {
    const Stretch& stretch = stretches[size_t(trial) % stretches.size()];
    const double moment = std::uniform_real_distribution<double>(0, stretch.WallSeconds)(chance);
    SCOPED_TRACE(fmt::format("kill {} of seed {}: {} at {:.3f} s", trial, seed, stretch.Name, moment));
    RestoreDataFolder(stretch.Folder);
    const pid_t player = InChild(stretch.Play, true);
    std::this_thread::sleep_for(std::chrono::duration<double>(moment));
    ::kill(player, SIGKILL);
    const int status = Wait(player);
    finished += WIFEXITED(status);
    const int checked = RunInChild([&] {
      // Killed between a first save's copy and its renaming, the game finds only the copy, takes it and says so.
      ExpectWarning("AccountSaveRecoveredFromBackupFile");
      stretch.Check();
    });
    EXPECT_EQ(checked, 0);
    if (checked != 0) Keep(kept / fmt::format("failed-{}", trial));
    if ((trial + 1) % 50 == 0) std::printf("%d kills so far\n", trial + 1);
  }
  std::printf("%d kills, %d of them after the stretch had ended\n", kills, finished);
}

}  // namespace
}  // namespace sprout
