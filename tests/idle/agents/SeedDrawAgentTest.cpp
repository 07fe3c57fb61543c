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
  SeedDrawAgentTest() {
    StartRobot(3);
    AFKManager::Instance()->SetPageAgents({});
    RunUntil([] { return !UIManager::Instance()->IsOpenedView(UIPanel::AchievementTip); });
    const auto home = std::make_shared<HomeAFKPageAgent>();
    EXPECT_EQ(Finish(home->ExecuteNextAsync({})), AFKStepResult::Success);
  }

  // Runs until the step has answered, for at most thirty seconds.
  AFKStepResult Finish(const Task<AFKStepResult>& step) {
    for (int frame = 0; frame < 1800 && step.IsPending(); ++frame) {
      Do("run 0.016");
    }
    EXPECT_TRUE(step.IsDone());
    return step.IsDone() ? step.Result() : AFKStepResult::None;
  }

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
    const bool startsNow = draw->CanAfkStartCultivate();
    const Ref<Node> target = startsNow ? draw->GetAfkStartCultivateTarget() : draw->GetAfkSpinTarget();
    const Vec3 targetAt = target->WorldPosition();
    result = Finish(_agent->ExecuteNextAsync({}));
    EXPECT_NEAR(Cursor().x, targetAt.x, 1);
    EXPECT_NEAR(Cursor().y, targetAt.y, 1);
    if (result != AFKStepResult::Success) break;
    ++spins;
  }
  EXPECT_GE(spins, 1);
  EXPECT_EQ(result, AFKStepResult::Completed);
  EXPECT_TRUE(UIManager::Instance()->IsOpenedView(UIPanel::PlantV3HostPanel));
}

TEST_F(SeedDrawAgentTest, ThePlayersScreenDuringTheWaitMakesTheRobotYield) {
  const Task<AFKStepResult> step = _agent->ExecuteNextAsync({});
  UIManager::Instance()->OpenView(UIPanel::SettingPanel);
  EXPECT_EQ(Finish(step), AFKStepResult::Wait);
  EXPECT_EQ(AFKManager::Instance()->YieldReason(), AFKYieldReason::ExternalPanel);
  EXPECT_TRUE(UIManager::Instance()->IsOpenedView(UIPanel::ArchivePanel));
}

}  // namespace
}  // namespace sprout
