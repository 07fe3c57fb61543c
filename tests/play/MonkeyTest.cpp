#include <cstdlib>
#include <fstream>

#include "app/Inspection.h"
#include "institute/expo/ExpoRecords.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "monkey/Monkey.h"
#include "support/Programs.h"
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

// Early in the game a guide holds the home: its one button opens the seed machine, whose way back is the home again.
// Short runs of a new player end there, and the monkey takes the home as it finds it.
TEST_F(MonkeyTest, AGuideThatHoldsTheHomeLeavesTheWayHomeOpen) {
  AllowWarnings();
  for (const uint64_t seed : {3, 5}) {
    const MonkeyReport report = LetLoose({}, seed, 50);
    EXPECT_EQ(report.Failure, "");
    EXPECT_TRUE(report.Panels.contains("GuidePanel")) << seed;
  }
}

// A failed run's replay is a line to paste into a shell. Both of the paths in it may hold spaces and quotes, as a
// clone's or a temporary folder's may: here the driver is reached through such a folder, and the line is pasted as it
// stands beside a copy of the data folder as the launch found it, under the name that the line gives it.
TEST_F(MonkeyTest, TheReplayLineRunsAsPastedWhereThePathsHoldSpaces) {
  AllowWarnings();
  const TemporaryFolder top;
  const fs::path awkward = top.Path() / "My Games" / "游戏's lab";
  fs::create_directories(awkward);
  fs::create_symlink(BuildFolder() / "playtest", awkward / "playtest");
  const TemporaryFolder data;
  const MonkeyReport report = Monkey({.DataFolder = data.Path(),
                                      .ReplayFolder = awkward / "replay",
                                      .Seed = 6,
                                      .Steps = 40,
                                      .Playtest = (awkward / "playtest").string()})
                                  .Play();
  ASSERT_EQ(report.Failure, "");

  std::ifstream launch(awkward / "replay" / "launch.txt");
  std::string comment;
  std::string line;
  std::getline(launch, comment);
  std::getline(launch, line);
  ASSERT_THAT(line, testing::HasSubstr("--data-dir DATA "));
  const TemporaryFolder pasteTop;
  const fs::path paste = pasteTop.Path() / "paste here";
  fs::create_directories(paste);
  fs::copy(awkward / "replay" / "data", paste / "DATA", fs::copy_options::recursive);
  std::ofstream(paste / "replay.sh") << line << '\n';
  const ProgramOutcome replayed = RunInFolder(paste, "bash replay.sh");
  EXPECT_EQ(replayed.Status, 0) << line << "\n" << replayed.Log.substr(0, 2000);
  EXPECT_THAT(replayed.Output, testing::HasSubstr("\"ok\":true"));
  EXPECT_THAT(replayed.Output, testing::Not(testing::HasSubstr("\"ok\":false")));
}

// The rules let fans fall below zero: in their groups, and in an expo's fans won at the award of the lowest plant.
// Any other count below zero is a fault.
TEST_F(MonkeyTest, OnlyFanCountsMayBeBelowZero) {
  Start();
  ResearchInstituteData& institute = ResearchInstituteMgr::Data();
  institute.FansData.WangWangCount = -40;
  institute.FansData.JIuJiuCount = -15;
  const auto expo = std::make_shared<ExpoHistoryRecord>();
  expo->FansGained.MiaoMiaoCount = -30;
  expo->FansGained.XiuXiuCount = -70;
  expo->RewardFans = -100;
  expo->RewardGold = 300;
  institute.ExpoHistoryList.push_back(expo);
  EXPECT_EQ(FindNegativeHolding(Inspection::GameDocument(), "game"), std::nullopt);

  const std::pair<std::function<void(int)>, std::string_view> counts[] = {
      {[&](int value) { institute.TotalExp = value; }, "game/ResearchInstituteData/TotalExp is -5"},
      {[&](int value) { institute.CycleSCount = value; }, "game/ResearchInstituteData/CycleSCount is -5"},
      {[&](int value) { expo->RewardGold = value; }, "game/ResearchInstituteData/ExpoHistoryList[0]/RewardGold is -5"},
  };
  for (const auto& [set, found] : counts) {
    set(-5);
    EXPECT_EQ(FindNegativeHolding(Inspection::GameDocument(), "game"), found);
    set(0);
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
