#include <cstdlib>

#include "monkey/Monkey.h"
#include "support/RoadTest.h"

namespace sprout {
namespace {

namespace fs = std::filesystem;

class MonkeyTest : public RoadTest {
 protected:
  // A monkey on a copy of `from`, a data folder that no game has open.
  static MonkeyReport LetLoose(const fs::path& from, uint64_t seed, int64_t steps) {
    const TemporaryFolder data;
    const TemporaryFolder replay;
    if (!from.empty()) fs::copy(from, data.Path(), fs::copy_options::recursive);
    return Monkey({.DataFolder = data.Path(),
                   .ReplayFolder = replay.Path() / "replay",
                   .Seed = seed,
                   .Steps = steps,
                   .Playtest = (BuildFolder() / "playtest").string()})
        .Play();
  }

  // Quits, copies the player's folder to `folder`/`name` and starts again.
  void Keep(const fs::path& folder, const std::string& name) {
    Do("quit");
    fs::remove_all(folder / name);
    fs::create_directories(folder / name);
    fs::copy(DataFolder().Path(), folder / name, fs::copy_options::recursive);
    Start();
  }
};

// A short, fixed stretch of what tools/monkey does a million times: a new player's game, and one just past the
// opening, neither crash, log an error nor leave the player owing, and the home can be reached from where they stop.
TEST_F(MonkeyTest, RandomPlayBreaksNothingAndLeavesAWayHome) {
  AllowWarnings();
  for (const uint64_t seed : {1, 2}) {
    const MonkeyReport report = LetLoose({}, seed, 250);
    EXPECT_EQ(report.Failure, "");
    EXPECT_EQ(report.Steps, 250);
  }
  PlayOpening();
  Do("quit");
  for (const uint64_t seed : {3, 4}) {
    EXPECT_EQ(LetLoose(DataFolder().Path(), seed, 250).Failure, "");
  }
}

// Makes the saves that the monkey starts from, by play, when SPROUT_MONKEY_SAVES names a folder for them: early, just
// past the opening; middle, four runs later; late, eight runs more and then days of a monkey's play, clock jumps and
// all.
TEST_F(MonkeyTest, KeepsSavesMadeByPlay) {
  const char* folder = std::getenv("SPROUT_MONKEY_SAVES");
  if (!folder) GTEST_SKIP() << "SPROUT_MONKEY_SAVES names no folder";
  AllowWarnings();
  PlayOpening();
  Keep(folder, "early");
  for (int run = 0; run < 4; ++run) {
    PlayRunFromHome("自然协议");
    SettleHome();
  }
  Keep(folder, "middle");
  for (int run = 0; run < 8; ++run) {
    PlayRunFromHome("自然协议");
    SettleHome();
  }
  Do("quit");
  const TemporaryFolder replay;
  const MonkeyReport report =
      Monkey({.DataFolder = DataFolder().Path(), .ReplayFolder = replay.Path() / "replay", .Seed = 7, .Steps = 3000})
          .Play();
  EXPECT_EQ(report.Failure, "");
  Launch();
  Keep(folder, "late");
  RecordProperty("PlayedMinutes", fmt::format("{:.1f}", PlayedSeconds() / 60));
}

}  // namespace
}  // namespace sprout
