/*
 * Checks the order of hooks and events in a state machine and its answers to misuse. Plant
 * registers three states and three event handlers when it is initialised. States and handlers
 * write into the same Trace, so a single string shows how their calls interleave.
 */
#include "engine/fields/Fields.h"
#include "framework/states/StateMachine.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

enum class Stage { Seed, Shoot, Bloom };
ENUM_NAMES(Stage, Seed, Shoot, Bloom)

// Writes down what its states and its events do.
class Plant : public StateMachineRunner<Stage> {
 public:
  std::string Trace;

 protected:
  void OnInit() override;
};

// Given a stage as its argument, it goes straight on to that.
class Growing : public StateMachine<Stage> {
 protected:
  void OnEnter(const StateArgs& args) override {
    GetStateRunner<Plant>()->Trace += "+" + EnumName(State);
    // Switches while the outer OpenState is still running, so the inner switch is complete before
    // the outer one goes on.
    if (!args.empty()) stateMachineRunner->OpenState(std::any_cast<Stage>(args[0]));
  }
  void OnExit() override { GetStateRunner<Plant>()->Trace += "-" + EnumName(State); }
};

void Plant::OnInit() {
  AppendState<Growing>(Stage::Seed).AppendState<Growing>(Stage::Shoot).AppendState<Growing>(Stage::Bloom);
  OnStateEnter.Add([this](Stage stage) { Trace += "(in " + EnumName(stage) + ")"; });
  OnStateExit.Add([this](Stage stage) { Trace += "(out " + EnumName(stage) + ")"; });
  OnStateChange.Add([this](Stage, Stage) { Trace += "(change)"; });
}

TEST(StateMachineTest, HooksAndEventsComeInTheirOrderAlsoWhenAStateSwitchesOnEntering) {
  const auto plant = Plant::Create<Plant>();
  plant->Active(Stage::Seed);
  EXPECT_EQ(std::exchange(plant->Trace, {}), "(in Seed)+Seed");
  // Opening the state that is already current leaves no trace.
  plant->OpenState(Stage::Seed);
  // The switch to Bloom runs inside Shoot's entry. When the outer call then announces its own
  // entry, it names the state that is current by now, so (in Bloom) comes twice and (in Shoot) not
  // at all.
  plant->OpenState(Stage::Shoot, {Stage::Bloom});
  EXPECT_EQ(std::exchange(plant->Trace, {}),
            "(change)-Seed(out Seed)+Shoot(change)-Shoot(out Shoot)+Bloom(in Bloom)(in Bloom)");
  EXPECT_EQ(plant->LastState(), Stage::Shoot);
  EXPECT_EQ(plant->GetCurStateMachine<Growing>()->State, Stage::Bloom);
  plant->Kill();
  // Ignored after Kill. The trace holds only what Kill wrote, with the event before the hook, the
  // reverse of leaving a state by a switch.
  plant->OpenState(Stage::Seed);
  EXPECT_EQ(plant->Trace, "(out Bloom)-Bloom");
  EXPECT_THROW(plant->Active(Stage::Seed), std::logic_error);
}

TEST(StateMachineTest, MisuseIsLoggedAndChangesNothing) {
  const auto plant = Plant::Create<Plant>();
  plant->Active(Stage::Seed);
  const Ref<Growing> first = plant->GetCurStateMachine<Growing>();
  ExpectError("重复添加状态机节点 : Seed");
  plant->AppendState<Growing>(Stage::Seed);
  ExpectError("状态机已激活");
  plant->Active(Stage::Bloom);
  ExpectError("没有注册的状态： 9");
  plant->OpenState(Stage(9));
  // The duplicate did not replace the state, and the refused calls did not leave it.
  EXPECT_EQ(plant->GetCurStateMachine<Growing>(), first);
}

}  // namespace
}  // namespace sprout
