/*
 * Steps the seed draw's agent by hand inside a live robot session and checks where the cursor
 * lands, what each step answers and what the player is left with. The fixture empties the
 * manager's list of agents and lets a home agent take one step, after which the seed machine is
 * open. Each test then calls the agent itself and runs frames until the step's task is done. The
 * last test also goes on without the robot, using plain taps, once the session has run out.
 */
#include <cmath>

#include "cultivation/screens/archive/ArchivePanel.h"
#include "engine/flow/Task.h"
#include "idle/agents/ArchiveAFKPageAgent.h"
#include "idle/agents/HomeAFKPageAgent.h"
#include "idle/agents/RobotPlayFixture.h"

namespace sprout {
namespace {

// The seed draw's agent, stepped by hand: the robot's session runs, but its loop has no agents of its own.
class SeedDrawAgentTest : public RobotPlayFixture {
 protected:
  // The agent list is emptied before the home step, so no step but the test's own moves the
  // screen. The checks here are EXPECT because a fatal gtest assertion cannot return from a
  // constructor.
  SeedDrawAgentTest() {
    StartRobot(3);
    AFKManager::Instance()->SetPageAgents({});
    RunUntil([] { return !UIManager::Instance()->IsOpenedView(UIPanel::AchievementTip); });
    const auto home = std::make_shared<HomeAFKPageAgent>();
    EXPECT_EQ(Finish(home->ExecuteNextAsync({})), AFKStepResult::Success);
  }

  // Runs until the step has answered, for at most thirty seconds.
  AFKStepResult Finish(const Task<AFKStepResult>& step) {
    // 1800 frames of 0.016 s make 28.8 s of game time.
    for (int frame = 0; frame < 1800 && step.IsPending(); ++frame) {
      Do("run 0.016");
    }
    EXPECT_TRUE(step.IsDone());
    // A step still pending has no result to read, so it fails the check above and answers None,
    // which matches no result the tests expect.
    return step.IsDone() ? step.Result() : AFKStepResult::None;
  }

  // Looks the overlay up at each call; it must be open, as nothing here checks for a missing view.
  static Vec3 Cursor() {
    const Ref<SW_AbstractView> overlay = UIManager::Instance()->GetView(UIPanel::AFKMaskPanel);
    return overlay->GetNode().FindDescendant("Cursor")->WorldPosition();
  }

  std::shared_ptr<ArchiveAFKPageAgent> _agent = std::make_shared<ArchiveAFKPageAgent>();
};

TEST_F(SeedDrawAgentTest, SpinsUntilASeedIsWonThenStartsTheRunWithTheCursorOnEachButton) {
  ASSERT_TRUE(UIManager::Instance()->IsOpenedView(UIPanel::ArchivePanel));
  const Ref<ArchivePanel> draw = UIManager::Instance()->GetViewModule<ArchivePanel>(UIPanel::ArchivePanel);
  ASSERT_TRUE(_agent->CanExecuteNext());
  int spins = 0;
  AFKStepResult result = AFKStepResult::None;
  while (spins < 20) {
    // Both the choice of button and its position are read before the step, since the step itself
    // changes what the machine offers.
    const bool startsNow = draw->CanAfkStartCultivate();
    const Ref<Node> target = startsNow ? draw->GetAfkStartCultivateTarget() : draw->GetAfkSpinTarget();
    const Vec3 targetAt = target->WorldPosition();
    result = Finish(_agent->ExecuteNextAsync({}));
    EXPECT_NEAR(Cursor().x, targetAt.x, 1);
    EXPECT_NEAR(Cursor().y, targetAt.y, 1);
    if (result != AFKStepResult::Success) break;
    ++spins;
  }
  // Twenty successes without a win would leave the result at Success and fail the next check.
  EXPECT_GE(spins, 1);
  EXPECT_EQ(result, AFKStepResult::Completed);
  EXPECT_TRUE(UIManager::Instance()->IsOpenedView(UIPanel::PlantV3HostPanel));
}

TEST_F(SeedDrawAgentTest, ThePlayersScreenDuringTheWaitMakesTheRobotYield) {
  const Task<AFKStepResult> step = _agent->ExecuteNextAsync({});
  // No frame runs between the call and this opening, so the panel is there before Finish drives
  // the step.
  UIManager::Instance()->OpenView(UIPanel::SettingPanel);
  EXPECT_EQ(Finish(step), AFKStepResult::Wait);
  EXPECT_EQ(AFKManager::Instance()->YieldReason(), AFKYieldReason::ExternalPanel);
  EXPECT_TRUE(UIManager::Instance()->IsOpenedView(UIPanel::ArchivePanel));
}

// The session runs out while the robot stands on the seed machine after a lost spin. The overlay's summary is folded,
// and the player draws again by a tap on the lever, as on any lost spin, and plants the seed won.
TEST_F(SeedDrawAgentTest, ASessionThatEndsAfterALostSpinLeavesTheLeverToThePlayer) {
  const Ref<ArchivePanel> draw = UIManager::Instance()->GetViewModule<ArchivePanel>(UIPanel::ArchivePanel);
  bool lost = false;
  for (int spin = 0; spin < 20 && !lost; ++spin) {
    ASSERT_FALSE(draw->CanAfkStartCultivate()) << "the machine won before it lost; no lost spin to stand on";
    ASSERT_EQ(Finish(_agent->ExecuteNextAsync({})), AFKStepResult::Success);
    lost = draw->CanAfkSpin() && !draw->CanAfkStartCultivate();
  }
  ASSERT_TRUE(lost);

  AFKManager& robot = *AFKManager::Instance();
  // Rounding up and adding one lands past the end: 12.3 s left gives a jump of 14. The short run
  // after it lets the session's end be noticed.
  Do(fmt::format("jump {}", std::ceil(robot.RemainingSessionSeconds()) + 1));
  Do("run 0.1");
  EXPECT_FALSE(robot.HasActiveSession());
  for (int tap = 0; tap < 6 && UIManager::Instance()->IsOpenedView(UIPanel::AFKMaskPanel); ++tap) {
    if (CanTap("AFKMaskPanel/Empty")) Do("tap AFKMaskPanel/Empty");
    Do("run 1");
  }
  EXPECT_FALSE(UIManager::Instance()->IsOpenedView(UIPanel::AFKMaskPanel));
  EXPECT_EQ(TextAt("ArchivePanel/SubBtn/Face/Text"), "再抽一次");

  for (int spin = 0; spin < 20 && !CanTap("ArchivePanel/StartBtn"); ++spin) {
    ASSERT_TRUE(CanTap("ArchivePanel/SubBtn")) << Do("look").dump();
    Do("tap ArchivePanel/SubBtn");
    // Waits up to 100 times 0.1 s, until the machine offers either another draw or the start.
    for (int glance = 0; glance < 100 && !CanTap("ArchivePanel/SubBtn") && !CanTap("ArchivePanel/StartBtn"); ++glance)
      Do("run 0.1");
  }
  ASSERT_TRUE(CanTap("ArchivePanel/StartBtn"));
  Do("tap ArchivePanel/StartBtn");
  RunUntil([] { return UIManager::Instance()->IsOpenedView(UIPanel::PlantV3HostPanel); });
  EXPECT_FALSE(UIManager::Instance()->IsOpenedView(UIPanel::ArchivePanel));
  EXPECT_EQ(Do("stats")["errors"], 0);
}

}  // namespace
}  // namespace sprout
