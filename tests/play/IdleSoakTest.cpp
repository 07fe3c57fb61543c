#include <algorithm>
#include <array>
#include <optional>

#include <fmt/format.h>

#include "home/heat/HeatEngineManager.h"
#include "idle/AFKManager.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "support/RoadTest.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SPROUT_SOAK_UNDER_ASAN 1
#endif
#endif
#ifdef SPROUT_SOAK_UNDER_ASAN
#include <sanitizer/allocator_interface.h>
#endif

namespace sprout {
namespace {

// The megabytes that the game holds. AddressSanitizer keeps freed memory in quarantine, so the size of the process
// grows there towards the quarantine's size whatever the game holds; its allocator's count of live bytes does not.
double HeldMegabytes(const nlohmann::json& stats) {
#ifdef SPROUT_SOAK_UNDER_ASAN
  (void)stats;
  return double(__sanitizer_get_current_allocated_bytes()) / (1024 * 1024);
#else
  return stats["rss_mb"].get<double>();
#endif
}

// The robot plays a whole working day by itself. It is the game's longest run, and so its soak: nothing may be logged
// as an error or unexpected warning, and at the end the game holds as many nodes and megabytes as after the first hour,
// within a tenth, and no more tasks. Both are measured at the same moment of play, the home between two runs with the
// robot at work over it, since a run's screens hold far more than the home does.
class IdleSoakTest : public RoadTest {
 protected:
  struct Measure {
    double Nodes = 0;
    double Tasks = 0;
    double Megabytes = 0;
  };

  // A new player's opening by taps, then the experience of many days up to the robot's level.
  void GrowToTheRobot() {
    PlayOpening();
    GainExperienceTo(ResearchInstituteMgr::UNLOCK_LEVEL_AFK);
    SettleHome();
  }

  Measure Take() {
    const nlohmann::json stats = Do("stats");
    EXPECT_EQ(stats["errors"], 0);
    return {stats["nodes"].get<double>(), stats["tasks"].get<double>(), HeldMegabytes(stats)};
  }

  // Whatever took the game from it, the robot is handed it back, as a player watching would: a notice that stopped it
  // is turned down first, for it would stop it again at once.
  void HandBack(AFKManager& robot) {
    if (robot.ControlState() != AFKControlState::Yielded) return;
    if (Do("look")["focus"] == "CommonTipPanel") TapWhenReady("CommonTipPanel/Window/Body/Buttons/Cancel");
    ++resumes;
    robot.TryResumeControl();
  }

  // Runs until the home has been in front for half a second between two runs, with the robot at work over it (the
  // last screen's leaving has ended, and the cursor is on its way to the seed button), and measures there.
  std::optional<Measure> TakeAtHome(AFKManager& robot) {
    const SW_Controller& views = *UIManager::Instance();
    int steady = 0;
    for (int step = 0; step < 600; ++step) {
      const bool homeInFront = std::ranges::none_of(
          std::array{UIPanel::ArchivePanel, UIPanel::PlantV3HostPanel, UIPanel::AssessmentLoadingPanel,
                     UIPanel::EvaluationResultPanel, UIPanel::CommonTipPanel},
          [&](std::string_view panel) { return views.IsOpenedView(panel); });
      const bool atHome = homeInFront && views.IsOpenedView(UIPanel::AFKMaskPanel) &&
                          robot.ControlState() == AFKControlState::Controlling;
      steady = atHome ? steady + 1 : 0;
      if (steady > 5) return Take();
      Run(0.1);
      HandBack(robot);
    }
    return std::nullopt;
  }

  static void ExpectWithinATenth(double later, double first, std::string_view what) {
    EXPECT_LE(std::abs(later - first), first / 10) << what << ": " << first << " first, " << later << " later";
  }
  // The tasks waiting at a moment are a handful, which a tween more or less changes by more than a tenth; what would
  // be a fault is their piling up.
  static void ExpectNoMoreTasks(double later, double first, std::string_view what) {
    EXPECT_LE(later, first + std::max(first / 10, 3.0)) << what << ": " << first << " first, " << later << " later";
  }

  int resumes = 0;
};

TEST_F(IdleSoakTest, EightHoursOfTheRobotEndAsFullAsTheFirst) {
  constexpr double Hours = 8;
  constexpr double Chunk = 60;
  GrowToTheRobot();
  AFKManager& robot = *AFKManager::Instance();
  // Some time to spare, for the home after the eighth hour.
  robot.AddDuration(float(Hours * 3600 + 1800));
  ASSERT_TRUE(robot.TryStartSessionAndControl());

  HeatEngineManager& heat = *HeatEngineManager::Instance();
  const int runsBefore = heat.CurrentOverheat();
  const double started = PlayedSeconds();
  std::optional<Measure> first;
  std::optional<Measure> lastWhilePlaying;
  int runsAtFirst = 0;
  while (PlayedSeconds() - started < Hours * 3600) {
    Run(Chunk);
    HandBack(robot);
    if (!first && PlayedSeconds() - started >= 3600) {
      first = TakeAtHome(robot);
      runsAtFirst = heat.CurrentOverheat() - runsBefore;
    } else if (first && !heat.IsOverheated()) {
      // Until the last home between two runs before the engine overheats.
      lastWhilePlaying = TakeAtHome(robot);
    }
  }
  const std::optional<Measure> last = TakeAtHome(robot);
  const int runs = heat.CurrentOverheat() - runsBefore;
  RecordProperty("runs", runs);
  RecordProperty("resumes", resumes);
  if (first && lastWhilePlaying && last) {
    RecordProperty("measures", fmt::format("first {} nodes, {} tasks, {:.1f} MB; after the last run {}, {}, {:.1f}; "
                                           "last {}, {}, {:.1f}",
                                           first->Nodes, first->Tasks, first->Megabytes, lastWhilePlaying->Nodes,
                                           lastWhilePlaying->Tasks, lastWhilePlaying->Megabytes, last->Nodes,
                                           last->Tasks, last->Megabytes));
  }

  ASSERT_TRUE(first && lastWhilePlaying && last) << "the home between two runs was not seen";
  ExpectWithinATenth(last->Nodes, first->Nodes, "nodes");
  ExpectNoMoreTasks(last->Tasks, first->Tasks, "tasks");
  ExpectWithinATenth(last->Megabytes, first->Megabytes, "megabytes");
  // The same after the last run, so that growth during the play is not hidden by the hours that follow it.
  ExpectWithinATenth(lastWhilePlaying->Nodes, first->Nodes, "nodes after the last run");
  ExpectNoMoreTasks(lastWhilePlaying->Tasks, first->Tasks, "tasks after the last run");
  ExpectWithinATenth(lastWhilePlaying->Megabytes, first->Megabytes, "megabytes after the last run");

  // Two hundred runs overheat the engine, far more than the first hour's, and its notice stops the robot however
  // often it is handed the game again.
  EXPECT_GE(runs, 200);
  EXPECT_GE(runs, 2 * runsAtFirst);
  EXPECT_TRUE(heat.IsOverheated());
  EXPECT_GT(resumes, 0);
  Run(10);
  EXPECT_TRUE(robot.HasActiveSession());
  EXPECT_EQ(robot.YieldReason(), AFKYieldReason::ExternalPanel);
  EXPECT_EQ(Do("look")["focus"], "CommonTipPanel");
  EXPECT_EQ(heat.CurrentOverheat() - runsBefore, runs) << "no run after the overheat";
}

}  // namespace
}  // namespace sprout
