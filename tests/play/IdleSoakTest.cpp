#include <optional>

#include "home/heat/HeatEngineManager.h"
#include "idle/AFKManager.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "support/RoadTest.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

// AddressSanitizer keeps freed memory in quarantine, so the process grows towards the quarantine's size whatever the
// game holds; there its leak check at exit stands in for the measure of megabytes.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool MemoryIsMeasurable = false;
#else
constexpr bool MemoryIsMeasurable = true;
#endif
#else
constexpr bool MemoryIsMeasurable = true;
#endif

// The robot plays a whole working day by itself. It is the game's longest run, and so its soak: nothing may be logged
// as an error or unexpected warning, and what the game holds (nodes, tasks, memory) grows by no more than a tenth after
// the first hour.
class IdleSoakTest : public RoadTest {
 protected:
  struct Measure {
    double Nodes = 0;
    double Tasks = 0;
    double Megabytes = 0;
  };

  // A new player's opening by taps, then the experience of many days up to the robot's level.
  void GrowToTheRobot() {
    Start();
    PlayComic();
    ChooseProtocol(0);
    AcceptProtocolCard();
    OpenSeedDraw();
    for (int spins = 0; spins < 12 && !SpinSeed().Won; ++spins) {
    }
    StartGrowing();
    LearnCards();
    PlayRun("自然协议");
    SettleHome();
    const ResearchInstituteMgr& institute = *ResearchInstituteMgr::Instance();
    int64_t needed = 0;
    for (int level = 1; level < ResearchInstituteMgr::UNLOCK_LEVEL_AFK; ++level) {
      needed += institute.GetExpForNextLevel(level);
    }
    EventManager::Instance()->SendEvent(GameEventCode::AddExp, int(needed - ResearchInstituteMgr::Data().TotalExp));
    SettleHome();
  }

  Measure Take() {
    const nlohmann::json stats = Do("stats");
    EXPECT_EQ(stats["errors"], 0);
    return {stats["nodes"].get<double>(), stats["tasks"].get<double>(), stats["rss_mb"].get<double>()};
  }

  static void ExpectWithinATenth(double later, double first, std::string_view what) {
    EXPECT_LE(std::abs(later - first), first / 10) << what << ": " << first << " first, " << later << " later";
  }
  // A tenth more at most, or one more of a small count.
  static void ExpectNoFuller(double later, double first, std::string_view what) {
    EXPECT_LE(later, std::max(first * 1.1, first + 1)) << what << ": " << first << " first, " << later << " later";
  }
};

TEST_F(IdleSoakTest, EightHoursOfTheRobotLeaveTheGameNoFullerThanAfterTheFirst) {
  constexpr int Hours = 8;
  constexpr double Chunk = 60;
  GrowToTheRobot();
  AFKManager& robot = *AFKManager::Instance();
  robot.AddDuration(float(Hours * 3600 + 600));
  ASSERT_TRUE(robot.TryStartSessionAndControl());

  HeatEngineManager& heat = *HeatEngineManager::Instance();
  const int runsBefore = heat.CurrentOverheat();
  int resumes = 0;
  Measure first;
  // The same moment of a run, a seed draw on the archive, after the first hour and as late as it comes again.
  std::optional<Measure> firstDraw;
  std::optional<Measure> lastDraw;
  for (int minute = 1; minute <= Hours * 60; ++minute) {
    Run(Chunk);
    // Whatever took the game from it, the robot is handed it back, as a player watching would.
    if (robot.ControlState() == AFKControlState::Yielded) {
      ++resumes;
      robot.TryResumeControl();
    }
    if (minute == 60) first = Take();
    if (minute >= 60 && Do("look")["focus"] == "ArchivePanel") (firstDraw ? lastDraw : firstDraw) = Take();
  }
  const Measure last = Take();
  const int runs = heat.CurrentOverheat() - runsBefore;
  RecordProperty("runs", runs);
  RecordProperty("resumes", resumes);

  // Fewer is no fault: by the end the engine has overheated and the robot waits at its notice, its overlay closed.
  ExpectNoFuller(last.Nodes, first.Nodes, "nodes");
  ExpectNoFuller(last.Tasks, first.Tasks, "tasks");
  if (MemoryIsMeasurable) ExpectNoFuller(last.Megabytes, first.Megabytes, "megabytes");
  ASSERT_TRUE(firstDraw && lastDraw);
  ExpectWithinATenth(lastDraw->Nodes, firstDraw->Nodes, "nodes at a draw");
  ExpectNoFuller(lastDraw->Tasks, firstDraw->Tasks, "tasks at a draw");
  if (MemoryIsMeasurable) ExpectWithinATenth(lastDraw->Megabytes, firstDraw->Megabytes, "megabytes at a draw");

  // Two hundred runs overheat the engine, and its notice stops the robot however often it is resumed.
  EXPECT_GE(runs, 200);
  EXPECT_TRUE(heat.IsOverheated());
  EXPECT_GT(resumes, 0);
  EXPECT_TRUE(robot.HasActiveSession());
  EXPECT_EQ(robot.YieldReason(), AFKYieldReason::ExternalPanel);
  EXPECT_EQ(Do("look")["focus"], "CommonTipPanel");
}

}  // namespace
}  // namespace sprout
