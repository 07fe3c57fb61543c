#include <set>

#include "engine/fields/TypeOf.h"
#include "idle/agents/RobotPlayFixture.h"
#include "plants/model/UserCultivateData.h"

namespace sprout {
namespace {

// Game time that one whole run may take the robot, cursor moves and presentations included.
constexpr int MostSecondsForARun = 300;
constexpr int FramesASecond = 60;

// The robot plays whole runs on the real screens, from the home back to the home, moving its cursor onto every control
// that it presses.
class IdleRobotPlayTest : public RobotPlayFixture {
 protected:
  // Plays until `count` runs have been judged and the robot is back on the home, and gives the protocol of each.
  std::vector<ProtocolType> PlayRuns(int count) {
    std::vector<ProtocolType> played;
    ProtocolType protocol = ProtocolType::None;
    bool judging = false;
    // The robot may pass the home between two runs within a few frames, so it is watched at every frame: what it
    // sees then does not hang on how long a screen takes to open.
    const int frames = MostSecondsForARun * count * FramesASecond;
    for (int frame = 0; frame < frames && int(played.size()) < count; ++frame) {
      Do("run 0.016");
      const auto& record = Account::Instance()->AccountGameData->CultivateData;
      if (record && record->V3RunData && record->V3RunData->SelectedProtocol != ProtocolType::None) {
        protocol = record->V3RunData->SelectedProtocol;
      }
      const bool open = UIManager::Instance()->IsOpenedView(UIPanel::EvaluationResultPanel);
      if (judging && !open) played.push_back(protocol);
      judging = open;
      EXPECT_NE(AFKManager::Instance()->ControlState(), AFKControlState::Yielded)
          << EnumName(AFKManager::Instance()->YieldReason()) << " at second " << frame / FramesASecond;
      if (AFKManager::Instance()->ControlState() == AFKControlState::Yielded) break;
    }
    for (int frame = 0; frame < 10 * FramesASecond && !HomeInFront(); ++frame) {
      Do("run 0.016");
    }
    EXPECT_TRUE(HomeInFront());
    return played;
  }
};

// The protocol of each run is the brain's pick, by the run's trait or its seed, so enough runs meet all three.
TEST_F(IdleRobotPlayTest, TheTopLevelPlaysWholeRunsOfEveryProtocolHomeToHome) {
  StartRobot(3);
  const int64_t goldBefore = Account::Instance()->AccountGameData->GoldCurrency();
  std::set<ProtocolType> seen;
  for (int round = 0; round < 4 && seen.size() < Protocols.size(); ++round) {
    const std::vector<ProtocolType> played = PlayRuns(3);
    ASSERT_EQ(played.size(), 3u);
    seen.insert(played.begin(), played.end());
  }
  EXPECT_EQ(seen.size(), Protocols.size());
  EXPECT_NE(Account::Instance()->AccountGameData->GoldCurrency(), goldBefore);
  EXPECT_TRUE(AFKManager::Instance()->HasActiveSession());
}

TEST_F(IdleRobotPlayTest, TheFirstLevelPlaysWholeRunsToo) {
  StartRobot(1);
  EXPECT_EQ(PlayRuns(3).size(), 3u);
}

TEST_F(IdleRobotPlayTest, TheSecondLevelPlaysWholeRunsToo) {
  StartRobot(2);
  EXPECT_EQ(PlayRuns(3).size(), 3u);
}

// The first run's achievements toast over its result, which the robot closes only once they have gone.
TEST_F(IdleRobotPlayTest, TheResultWaitsForTheAchievementToastsThenCloses) {
  StartRobot(3);
  const Ref<SW_Controller> views = UIManager::Instance();
  RunUntil([&] { return views->IsOpenedView(UIPanel::EvaluationResultPanel); });
  bool toasted = false;
  for (int frame = 0; frame < 60 * 60 && views->IsOpenedView(UIPanel::EvaluationResultPanel); ++frame) {
    const bool toast = views->IsOpenedView(UIPanel::AchievementTip);
    toasted = toasted || toast;
    Do("run 0.016");
    if (toast) ASSERT_TRUE(views->IsOpenedView(UIPanel::EvaluationResultPanel)) << "closed under a toast";
  }
  EXPECT_TRUE(toasted);
  EXPECT_FALSE(views->IsOpenedView(UIPanel::EvaluationResultPanel));
  RunUntil([&] { return views->IsOpenedView(UIPanel::ArchivePanel); });
  EXPECT_NE(AFKManager::Instance()->ControlState(), AFKControlState::Yielded);
}

}  // namespace
}  // namespace sprout
