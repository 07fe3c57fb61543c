/*
 * Checks how the runner carries one agent step at a time and reports its end. A missing agent
 * gives Blocked, a call during a running step gives Wait at once, and a cancelled step gives
 * Interrupt, while an exception reaches whoever reads the result. After each of these endings the
 * runner must be free again.
 */
#include "engine/flow/Waits.h"
#include "idle/AFKActionRunner.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

// An agent whose step waits a while and then answers, or fails.
class ScriptedAgent : public IAFKPageAgent {
 public:
  std::string_view PageKey() const override { return "TestPanel"; }
  bool CanAttach() override { return true; }
  bool CanExecuteNext() override { return true; }
  // The fields are copied into the step as it starts, so a change to the agent affects the next
  // step and not the one under way.
  Task<AFKStepResult> ExecuteNextAsync(CancellationToken token) override { return Step(Seconds, Answer, Fails, token); }

  float Seconds = 0.5f;
  AFKStepResult Answer = AFKStepResult::Success;
  bool Fails = false;

 private:
  static Task<AFKStepResult> Step(float seconds, AFKStepResult answer, bool fails, CancellationToken token) {
    co_await Delay(seconds, token);
    if (fails) throw std::runtime_error("the button went missing");
    co_return answer;
  }
};

class AFKActionRunnerTest : public EngineTest {
 protected:
  std::shared_ptr<AFKActionRunner> runner = std::make_shared<AFKActionRunner>();
  std::shared_ptr<ScriptedAgent> agent = std::make_shared<ScriptedAgent>();
};

TEST_F(AFKActionRunnerTest, RunsOneStepAtATime) {
  EXPECT_EQ(runner->RunAsync(nullptr, {}).Result(), AFKStepResult::Blocked);
  agent->Answer = AFKStepResult::Completed;
  const Task<AFKStepResult> first = runner->RunAsync(agent, {});
  EXPECT_TRUE(runner->IsRunning());
  const Task<AFKStepResult> second = runner->RunAsync(agent, {});
  ASSERT_TRUE(second.IsDone());
  EXPECT_EQ(second.Result(), AFKStepResult::Wait);
  // One second outlasts the step's half second.
  RunSeconds(1);
  ASSERT_TRUE(first.IsDone());
  EXPECT_EQ(first.Result(), AFKStepResult::Completed);
  EXPECT_FALSE(runner->IsRunning());
}

TEST_F(AFKActionRunnerTest, ACancelledStepIsAnInterruptAndAFailurePassesThrough) {
  CancellationSource source;
  const Task<AFKStepResult> cancelled = runner->RunAsync(agent, source.Token());
  RunFrames(3);
  // The token is cancelled while the step is still inside its delay, which ends the wait early.
  source.Cancel();
  RunFrames(2);
  ASSERT_TRUE(cancelled.IsDone());
  EXPECT_EQ(cancelled.Result(), AFKStepResult::Interrupt);
  EXPECT_FALSE(runner->IsRunning());

  agent->Fails = true;
  const Task<AFKStepResult> failed = runner->RunAsync(agent, {});
  RunSeconds(1);
  ASSERT_TRUE(failed.IsDone());
  EXPECT_THROW(failed.Result(), std::runtime_error);
  EXPECT_FALSE(runner->IsRunning()) << "a failed step must not keep the runner busy";
}

}  // namespace
}  // namespace sprout
