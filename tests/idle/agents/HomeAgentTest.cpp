#include "cultivation/engine/host/PlantFlowTransitionGuard.h"
#include "engine/flow/Task.h"
#include "idle/agents/HomeAFKPageAgent.h"
#include "idle/agents/RobotPlayFixture.h"

namespace sprout {
namespace {

// The home's agent, stepped by hand: the robot's session runs, but its loop has no agents of its own.
class HomeAgentTest : public RobotPlayFixture {
 protected:
  HomeAgentTest() {
    StartRobot(3);
    AFKManager::Instance()->SetPageAgents({});
    // The unlocks of the protocols are toasted first.
    RunUntil([] { return !UIManager::Instance()->IsOpenedView(UIPanel::AchievementTip); });
  }

  // Runs until the step has answered, for at most ten seconds.
  AFKStepResult Finish(const Task<AFKStepResult>& step) {
    for (int frame = 0; frame < 600 && step.IsPending(); ++frame) {
      Do("run 0.016");
    }
    EXPECT_TRUE(step.IsDone());
    return step.IsDone() ? step.Result() : AFKStepResult::None;
  }

  std::shared_ptr<HomeAFKPageAgent> _agent = std::make_shared<HomeAFKPageAgent>();
};

TEST_F(HomeAgentTest, AWayIntoCultivationThatCloseDuringTheCursorsMoveBlocksTheStep) {
  ASSERT_TRUE(_agent->CanExecuteNext());
  const Task<AFKStepResult> step = _agent->ExecuteNextAsync({});
  Do("run 0.1");
  ASSERT_TRUE(step.IsPending());
  PlantFlowTransitionGuard::Begin();
  EXPECT_EQ(Finish(step), AFKStepResult::Blocked);
  EXPECT_FALSE(UIManager::Instance()->IsOpenedView(UIPanel::ArchivePanel));

  PlantFlowTransitionGuard::Clear();
  EXPECT_EQ(Finish(_agent->ExecuteNextAsync({})), AFKStepResult::Success);
  EXPECT_TRUE(UIManager::Instance()->IsOpenedView(UIPanel::ArchivePanel));
}

TEST_F(HomeAgentTest, TheAchievementToastHoldsTheStepBack) {
  UIManager::Instance()->OpenView(UIPanel::AchievementTip);
  Do("run 0.1");
  EXPECT_FALSE(_agent->CanExecuteNext());
  EXPECT_EQ(Finish(_agent->ExecuteNextAsync({})), AFKStepResult::Blocked);
}

}  // namespace
}  // namespace sprout
