/*
 * Steps the run screen's agent one decision at a time and checks its answer, the run's phase and
 * where the cursor ends up. The fixture opens the screen on a seeded run, AdvanceTo plays it to
 * the wanted phase, and Step drives game time until the agent's task answers.
 */
#include "autoplay/RunPlayer.h"
#include "engine/fields/TypeOf.h"
#include "engine/flow/Task.h"
#include "idle/agents/PlantV3HostAFKPageAgent.h"
#include "idle/agents/RobotPlayFixture.h"
#include "plants/model/UserCultivateData.h"

namespace sprout {
namespace {

// The run screen's agent, stepped by hand: the robot's session runs, but its loop has no agents of its own.
class RunScreenAgentTest : public RobotPlayFixture {
 protected:
  // The order matters: the session has to run before its agents are removed, and the seeded run
  // has to be in the account before the screen opens on it.
  RunScreenAgentTest() {
    StartRobot(3);
    AFKManager::Instance()->SetPageAgents({});
    Account::Instance()->AccountGameData->CultivateData = NewSeededRun(7);
    UIManager::Instance()->OpenView(UIPanel::PlantV3HostPanel);
    Do("run 1");
    _panel = UIManager::Instance()->GetViewModule<PlantV3HostPanel>(UIPanel::PlantV3HostPanel);
  }

  void AdvanceTo(PlantV3Phase phase) {
    RunPlayer player(ProtocolType::Precision, PlayStyle::Sensible);
    PlantV3Host& host = _panel->Host();
    // Phases compare in their declared order, so a run already at or past the wanted phase is not
    // played further.
    while (host.RunData()->CurrentPhase < phase)
      ASSERT_TRUE(player.Step(host));
    Do("run 1");
  }

  // Where the robot's cursor stands.
  static Vec3 Cursor() {
    // World coordinates let the overlay's cursor be compared with a button on another panel.
    const Ref<SW_AbstractView> overlay = UIManager::Instance()->GetView(UIPanel::AFKMaskPanel);
    return overlay->GetNode().FindDescendant("Cursor")->WorldPosition();
  }

  // Steps until the step has answered, for at most `seconds`.
  AFKStepResult Step(double seconds = 30) {
    const Task<AFKStepResult> step = _agent->ExecuteNextAsync({});
    // The task advances only while the game runs. One that has answered at once skips the loop,
    // and one still pending at the limit fails the check and gives None.
    for (double waited = 0; waited < seconds && step.IsPending(); waited += 0.1) {
      Do("run 0.1");
    }
    EXPECT_TRUE(step.IsDone());
    return step.IsDone() ? step.Result() : AFKStepResult::None;
  }

  Ref<PlantV3HostPanel> _panel;
  std::shared_ptr<PlantV3HostAFKPageAgent> _agent = std::make_shared<PlantV3HostAFKPageAgent>();
};

TEST_F(RunScreenAgentTest, APhaseButtonIsPressedOnlyOnceTheCursorIsOnIt) {
  ASSERT_TRUE(_agent->CanAttach());
  ASSERT_TRUE(_agent->CanExecuteNext());
  const Vec3 before = Cursor();
  EXPECT_EQ(Step(), AFKStepResult::Success);
  EXPECT_NE(_panel->RunData()->CurrentPhase, PlantV3Phase::Seedling);
  // Within one unit on both axes counts as on the button, while the changed phase shows that the
  // press took effect.
  const Vec3 target = _panel->GetAfkPhase1Target()->WorldPosition();
  EXPECT_NE(Cursor(), before);
  EXPECT_NEAR(Cursor().x, target.x, 1);
  EXPECT_NEAR(Cursor().y, target.y, 1);
}

TEST_F(RunScreenAgentTest, TheSettlementIsResolvedWithoutMovingTheCursor) {
  AdvanceTo(PlantV3Phase::Settlement);
  const Vec3 before = Cursor();
  EXPECT_EQ(Step(), AFKStepResult::Success);
  EXPECT_EQ(_panel->RunData()->CurrentPhase, PlantV3Phase::Submit);
  EXPECT_EQ(Cursor(), before);
}

TEST_F(RunScreenAgentTest, NothingToDecideIsBlockedWithoutMovingTheCursor) {
  AdvanceTo(PlantV3Phase::Maturity);
  // With the strategy emptied at Maturity the agent answers Blocked, and the unchanged phase and
  // cursor show that it does so before acting.
  Account::Instance()->AccountGameData->MvpStrategy.clear();
  const Vec3 before = Cursor();
  EXPECT_EQ(Step(), AFKStepResult::Blocked);
  EXPECT_EQ(_panel->RunData()->CurrentPhase, PlantV3Phase::Maturity);
  EXPECT_EQ(Cursor(), before);
}

TEST_F(RunScreenAgentTest, AScreenOpenedByThePlayerDuringAWaitMakesTheRobotYield) {
  // Starting the phase directly makes the panel busy, which gives the agent something to wait for.
  _panel->ExecuteAfkPhase1();
  ASSERT_TRUE(_panel->IsAfkBusy());
  // Step would run the wait to its end, so the task is held here and the settings open while it is
  // pending.
  const Task<AFKStepResult> step = _agent->ExecuteNextAsync({});
  UIManager::Instance()->OpenView(UIPanel::SettingPanel);
  Do("run 0.05");
  ASSERT_TRUE(step.IsDone());
  EXPECT_EQ(step.Result(), AFKStepResult::Wait);
  EXPECT_EQ(AFKManager::Instance()->ControlState(), AFKControlState::Yielded);
  EXPECT_EQ(AFKManager::Instance()->YieldReason(), AFKYieldReason::ExternalPanel);
}

}  // namespace
}  // namespace sprout
