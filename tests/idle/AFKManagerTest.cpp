/*
 * Plays the robot's sessions against a scripted agent and a simulated clock. Granted time waits as
 * a pending budget until a start turns it into a countdown; a loop then asks the agent for one
 * step after another and turns each answer into a control state. Session and control are separate:
 * the countdown goes on while the robot has yielded, and a restart keeps the session but not the
 * control. Each test begins from Prepare, which loads the account before it hands the robot its
 * agent.
 */
#include "engine/flow/Waits.h"
#include "engine/system/Clock.h"
#include "game/startup/account/AccountGameData.h"
#include "game/startup/clock/OfflineTimeHandler.h"
#include "home/economy/SystemScript.h"
#include "idle/AFKManager.h"
#include "support/Accounts.h"
#include "support/Content.h"
#include "support/PanelTest.h"
#include "ui/view/UIPanel.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

// Stands in for a screen's agent: each step waits, then answers what the test asks of it.
class ScriptedAgent : public IAFKPageAgent, public Object {
 public:
  std::string_view PageKey() const override { return "HomePanel"; }
  bool CanAttach() override { return Attaches; }
  bool CanExecuteNext() override {
    // This check comes before a step, when the loop has already applied the previous answer, so
    // the test can see what that answer led to.
    StateBeforeStep = AFKManager::Instance()->ControlState();
    return Ready;
  }
  Task<AFKStepResult> ExecuteNextAsync(CancellationToken token) override {
    // Counted before the wait, so a step that fails or is cancelled counts too.
    ++Steps;
    // The step holds a shared pointer to its agent, so the agent outlives the step even if the
    // test lets go of it.
    return Step(std::static_pointer_cast<ScriptedAgent>(shared_from_this()), token);
  }

  bool Attaches = true;
  bool Ready = true;
  AFKStepResult Answer = AFKStepResult::Success;
  // Run inside the step's wait, as an agent's wait predicate does.
  std::function<void()> DuringStep;
  bool Fails = false;
  int Steps = 0;
  int Running = 0;
  int MostRunning = 0;
  // What the previous step left.
  AFKControlState StateBeforeStep = AFKControlState::Detached;

 private:
  static Task<AFKStepResult> Step(std::shared_ptr<ScriptedAgent> self, CancellationToken token) {
    // Two overlapping steps would raise Running to 2, and MostRunning would keep that value after
    // both had ended.
    self->MostRunning = std::max(self->MostRunning, ++self->Running);
    struct Leave {
      int& Count;
      // The destructor runs on each way out of the step, be it an answer, an exception or a
      // cancelled delay, so Running falls back.
      ~Leave() { --Count; }
    } leave{self->Running};
    co_await Delay(0.2f, token);
    if (self->DuringStep) {
      self->DuringStep();
      // DuringStep may have made the robot yield, which cancels this token; the step then leaves
      // without its scripted answer.
      if (token.IsCancelled()) co_return AFKStepResult::Wait;
    }
    if (self->Fails) throw std::runtime_error("the button went missing");
    co_return self->Answer;
  }
};

class AFKManagerTest : public PanelTest {
 protected:
  AFKManagerTest() { Prepare(); }

  void Prepare() {
    LoadAccountAndStartClock();
    agent = std::make_shared<ScriptedAgent>();
    Robot().SetPageAgents({agent});
    // The count itself is not set back here, so it runs on across a restart within a test.
    Bus().BindEvent(GameEventCode::AFK_SessionEnded, UIEventHandler([this](const EventArg&) { ++sessionsEnded; }));
  }

  static AFKManager& Robot() { return *AFKManager::Instance(); }
  static AccountGameData& Data() { return *Account::Instance()->AccountGameData; }
  // The account takes a change and not a new balance, so the difference to the present gold is
  // applied.
  static void SetGold(int64_t gold) { Data().OverlyCurrency(gold - Data().GoldCurrency(), false); }
  static void AddGold(int64_t gold) { Data().OverlyCurrency(gold, false); }

  // Grants the time and starts the robot.
  static bool Begin(float seconds) {
    // Zero seconds grant nothing, so Begin(0) starts on what is already pending.
    AFKManager::Instance()->AddDuration(seconds);
    return AFKManager::Instance()->TryStartSessionAndControl();
  }

  void RestartGame() {
    // Saved first, because tests write fields of the account directly and the restart loads it
    // again.
    Account::Instance()->ForceSave(SaveData::Game);
    Restart();
    BuildNodes(R"(<Use template="parts/DeveloperStage"/>)");
    // The agent is made anew here, so its Steps start from 0 after a restart.
    Prepare();
  }

  std::shared_ptr<ScriptedAgent> agent;
  int sessionsEnded = 0;
};

TEST_F(AFKManagerTest, GrantsFillThePendingBudgetOrLengthenTheRunningCountdown) {
  Robot().AddDuration(0);
  Robot().AddDuration(-5);
  // NaN compares false with every number, so a check for zero or less would not catch it by
  // itself.
  Robot().AddDuration(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FALSE(Robot().HasPendingDuration());
  EXPECT_FALSE(Robot().TryStartSessionAndControl());

  Robot().AddDuration(300);
  Robot().AddDuration(60);
  EXPECT_EQ(Robot().AvailableDurationSeconds(), 360);
  EXPECT_EQ(Data().AFKSessionTotalSeconds, 360) << "the bar's total is the whole pending amount";
  EXPECT_EQ(Robot().SessionProgress(), 1);
  // Saving clears the dirty mark, so a mark found afterwards could come only from the call below.
  Account::Instance()->ForceSave(SaveData::Game);
  Robot().EnsureDurationAtLeast(200);
  EXPECT_FALSE(Account::Instance()->IsDirty(SaveData::Game)) << "nothing changed, so nothing is to be written";
  // This raises the budget to the given amount and does not add to it: 360 becomes 900, not 1260.
  Robot().EnsureDurationAtLeast(900);
  EXPECT_EQ(Robot().AvailableDurationSeconds(), 900);
  EXPECT_TRUE(Robot().CanStartSession());

  ASSERT_TRUE(Begin(0)) << "the start takes the whole pending budget";
  EXPECT_TRUE(Robot().HasActiveSession());
  EXPECT_EQ(Robot().AvailableDurationSeconds(), 0);
  EXPECT_FALSE(Robot().CanStartSession());
  // The countdown goes from 900 to 800, and the progress is what remains over the total, 800 /
  // 900.
  RunSeconds(100);
  EXPECT_NEAR(Robot().RemainingSessionSeconds(), 800, 0.1);
  EXPECT_NEAR(Robot().SessionProgress(), 800.0 / 900, 0.001);
  // 800 seconds are left, more than the 600 asked for, so the countdown keeps its length. The
  // total still drops to 800, which fills the bar again.
  Robot().EnsureDurationAtLeast(600);
  EXPECT_NEAR(Robot().RemainingSessionSeconds(), 800, 0.1);
  EXPECT_NEAR(Data().AFKSessionTotalSeconds, 800, 0.1);
  EXPECT_NEAR(Robot().SessionProgress(), 1, 0.001) << "the countdown starts over at its own remaining time";
  // The grant lengthens the countdown from 800 to 1000 and leaves the pending budget empty.
  Robot().AddDuration(200);
  EXPECT_NEAR(Robot().RemainingSessionSeconds(), 1000, 0.1);
  EXPECT_EQ(Robot().AvailableDurationSeconds(), 0) << "a grant during a session goes to the session";
}

TEST_F(AFKManagerTest, ASessionThatRunsOutClosesOnceWithItsSummary) {
  ASSERT_TRUE(Begin(5));
  EXPECT_TRUE(Robot().IsRuntimeControlActive());
  AddGold(700);
  RunSeconds(6);
  // Asking can itself close a session that has run out, so the question is put twice to show that
  // the end is announced once.
  EXPECT_FALSE(Robot().HasActiveSession());
  EXPECT_FALSE(Robot().HasActiveSession());
  EXPECT_EQ(sessionsEnded, 1);
  EXPECT_TRUE(Robot().HasEndedSessionSummary());
  EXPECT_EQ(Robot().CurrentRoundGoldIncome(), 700);
  AddGold(50);
  EXPECT_EQ(Robot().CurrentRoundGoldIncome(), 700) << "the ended round's income is frozen";
  EXPECT_EQ(Robot().ControlState(), AFKControlState::Detached);
  EXPECT_EQ(Robot().YieldReason(), AFKYieldReason::None);
  EXPECT_FALSE(Robot().IsRuntimeControlActive());
  EXPECT_EQ(Robot().RunningLoopCount(), 0);
  EXPECT_FALSE(Data().AFKIsSessionActive || Data().AFKActiveTimer);
  EXPECT_TRUE(Views().IsOpenedView(UIPanel::AFKMaskPanel)) << "the overlay stays for the summary";
  Robot().DismissEndedSessionSummary();
  EXPECT_FALSE(Robot().HasEndedSessionSummary());
  EXPECT_FALSE(Views().IsOpenedView(UIPanel::AFKMaskPanel));
}

TEST_F(AFKManagerTest, ASessionThatRanOutWhileTheGameWasClosedEndsWithoutSummaryAndKeepsThePendingBudget) {
  Data().AFKIsSessionActive = true;
  // Thirty seconds are left when the game closes, and the clock then leaps by sixty. The 50
  // pending seconds are separate and must survive.
  Data().AFKActiveTimer = OfflineTimeHandler::CreateHandler(30);
  Data().AFKAvailableDurationSeconds = 50;
  RestartGame();
  Clock::Jump(60);
  RunFrames(1);
  // No loop is running after the restart, so the expiry goes unnoticed until HasActiveSession is
  // asked; that call closes the session and sends the event.
  EXPECT_EQ(sessionsEnded, 0);
  EXPECT_FALSE(Robot().HasActiveSession());
  EXPECT_EQ(sessionsEnded, 1);
  EXPECT_FALSE(Robot().HasEndedSessionSummary()) << "no round was tracked in this launch";
  EXPECT_EQ(Robot().AvailableDurationSeconds(), 50);
  EXPECT_EQ(Data().AFKSessionTotalSeconds, 0);
  // The closing changes saved fields, so the account must be marked for writing.
  EXPECT_TRUE(Account::Instance()->IsDirty(SaveData::Game));
}

TEST_F(AFKManagerTest, AfterARestartTheHomeIsHeldBackOnlyOnceTheRobotIsStartedOrResumedAgain) {
  for (const bool stoppedByThePlayer : {false, true}) {
    SCOPED_TRACE(stoppedByThePlayer);
    Begin(3600);
    if (stoppedByThePlayer) Robot().YieldByUser();
    RestartGame();
    EXPECT_TRUE(Robot().HasActiveSession());
    EXPECT_FALSE(Robot().IsRuntimeControlActive());
    EXPECT_EQ(Robot().ControlState(), AFKControlState::Detached);
    // The player's stop is not remembered either: both rounds come back detached and without a
    // reason.
    EXPECT_EQ(Robot().YieldReason(), AFKYieldReason::None);
    EXPECT_TRUE(Robot().CanResumeControl());
    RunSeconds(1);
    EXPECT_EQ(agent->Steps, 0) << "no loop runs until the player resumes";
    ASSERT_TRUE(Robot().TryStartSessionAndControl()) << "with a session running, starting resumes it";
    EXPECT_TRUE(Robot().IsRuntimeControlActive());
    RunSeconds(1);
    EXPECT_GT(agent->Steps, 0);
    Robot().YieldByUser();
    EXPECT_FALSE(Robot().IsRuntimeControlActive());
    // End this session so that the next round begins with none.
    Data().AFKActiveTimer = OfflineTimeHandler::CreateHandler(0.01f);
    // The tenth of a second outlasts the timer of a hundredth, and the question below then closes
    // the session.
    RunSeconds(0.1);
    EXPECT_FALSE(Robot().HasActiveSession());
  }
}

TEST_F(AFKManagerTest, TheLoopTurnsEachStepIntoItsStateAndPausesBetweenSteps) {
  Begin(3600);
  EXPECT_EQ(Robot().ControlState(), AFKControlState::Controlling);
  struct Case {
    AFKStepResult Answer;
    AFKControlState State;
  };
  for (const Case& c : {Case{AFKStepResult::Blocked, AFKControlState::Blocked},
                        Case{AFKStepResult::Interrupt, AFKControlState::Detached},
                        Case{AFKStepResult::None, AFKControlState::Controlling},
                        Case{AFKStepResult::Completed, AFKControlState::Controlling}}) {
    agent->Answer = c.Answer;
    // The second must be long enough for a step with the new answer and for the check before the
    // following step, where the state is recorded. Interrupt detaches the robot without ending the
    // loop, or the later cases would see no more steps.
    RunSeconds(1);
    EXPECT_EQ(agent->StateBeforeStep, c.State) << int(c.Answer);
  }
  // Without a step to wait for, the state can be read from the robot itself: an agent that is not
  // ready gives Blocked, and one that cannot attach gives Detached.
  agent->Ready = false;
  RunSeconds(0.5);
  EXPECT_EQ(Robot().ControlState(), AFKControlState::Blocked);
  agent->Attaches = false;
  RunSeconds(0.5);
  EXPECT_EQ(Robot().ControlState(), AFKControlState::Detached);
  EXPECT_EQ(Robot().YieldReason(), AFKYieldReason::None);
  EXPECT_EQ(agent->MostRunning, 1);
}

TEST_F(AFKManagerTest, OnlyOneLoopRunsHoweverOftenItIsResumed) {
  Begin(3600);
  for (int i = 0; i < 5; ++i) {
    // A resume during control succeeds too, but it must not leave a second loop running beside the
    // first.
    EXPECT_TRUE(Robot().TryResumeControl());
    RunFrames(3);
  }
  RunSeconds(1);
  EXPECT_EQ(Robot().RunningLoopCount(), 1);
  EXPECT_EQ(agent->MostRunning, 1);
}

TEST_F(AFKManagerTest, TheRobotYieldsToStoriesItsMainPanelAndScreensItDoesNotDrive) {
  Begin(3600);
  // Panels it keeps control under: the capsule cinematic of a new evolution too, which closes itself.
  for (const std::string_view table : {UIPanel::AchievementTip, UIPanel::HomePanel, UIPanel::CultivateLoadingPanel}) {
    Views().OpenView(table);
    RunSeconds(0.5);
    EXPECT_EQ(Robot().ControlState(), AFKControlState::Controlling) << table;
    // The gate answers false when nothing on screen calls for a yield.
    EXPECT_FALSE(Robot().TryYieldBySystemGate());
  }
  Views().OpenView(UIPanel::SettingPanel);
  RunSeconds(0.5);
  EXPECT_EQ(Robot().ControlState(), AFKControlState::Yielded);
  EXPECT_EQ(Robot().YieldReason(), AFKYieldReason::ExternalPanel);
  EXPECT_TRUE(Robot().IsRuntimeControlActive()) << "only the player's own stop lets the home go on";
  // The count is taken once the robot has yielded, so one more step in the next second would show.
  const int steps = agent->Steps;
  RunSeconds(1);
  EXPECT_EQ(agent->Steps, steps) << "nothing resumes by itself";
  EXPECT_EQ(Robot().RunningLoopCount(), 0);
}

TEST_F(AFKManagerTest, AYieldFromInsideAStepEndsTheLoopThatRanIt) {
  Begin(3600);
  AddGold(120);
  // The yield comes from the step that the loop is waiting for. The step's answer must not
  // overwrite the Yielded state afterwards.
  agent->DuringStep = [] {
    Views().OpenView(UIPanel::SettingPanel);
    AFKManager::Instance()->TryYieldBySystemGate();
  };
  RunSeconds(0.5);
  EXPECT_EQ(Robot().ControlState(), AFKControlState::Yielded);
  EXPECT_EQ(Robot().YieldReason(), AFKYieldReason::ExternalPanel);
  EXPECT_EQ(Robot().RunningLoopCount(), 0);
  EXPECT_EQ(agent->Running, 0);
  // The income of the stretch is frozen while yielded, and starts from nothing at the resume.
  AddGold(80);
  EXPECT_EQ(Robot().CurrentRoundGoldIncome(), 120);
  // The panel is closed and DuringStep is cleared before the resume, since either would make the
  // robot yield again.
  Views().CloseView(UIPanel::SettingPanel);
  agent->DuringStep = nullptr;
  RunSeconds(0.5);
  ASSERT_TRUE(Robot().TryResumeControl());
  // The new stretch counts neither the 120 from before the yield nor the 80 earned during it.
  EXPECT_EQ(Robot().CurrentRoundGoldIncome(), 0);
  AddGold(30);
  EXPECT_EQ(Robot().CurrentRoundGoldIncome(), 30);
}

TEST_F(AFKManagerTest, AFailingStepIsLoggedAndEndsTheLoopWhileTheSessionGoesOn) {
  ExpectError("[AFK] The robot stopped playing after a failure: the button went missing");
  agent->Fails = true;
  Begin(3600);
  RunSeconds(1);
  // One step in a whole second shows that the loop does not try again after a failure.
  EXPECT_EQ(agent->Steps, 1);
  EXPECT_EQ(Robot().RunningLoopCount(), 0);
  // The failure leaves the state at Controlling although no loop runs, and that is why a resume is
  // not on offer below.
  EXPECT_EQ(Robot().ControlState(), AFKControlState::Controlling);
  EXPECT_TRUE(Robot().HasActiveSession());
  EXPECT_TRUE(Robot().CanResumeControl() == false) << "the state stays until the next yield, resume or expiry";
}

TEST_F(AFKManagerTest, TheStoppedRobotKeepsItsCountdownAndItsFrozenIncome) {
  Begin(600);
  AddGold(400);
  Data().AddPoint(9, false);
  // The overlay gets a frame to open before it is looked for.
  RunFrames(1);
  EXPECT_TRUE(Views().IsOpenedView(UIPanel::AFKMaskPanel)) << "the overlay shows while the robot plays";
  Robot().YieldByUser();
  EXPECT_EQ(Robot().ControlState(), AFKControlState::Yielded);
  EXPECT_EQ(Robot().YieldReason(), AFKYieldReason::User);
  EXPECT_FALSE(Views().IsOpenedView(UIPanel::AFKMaskPanel));
  EXPECT_EQ(Robot().CurrentRoundGoldIncome(), 400);
  EXPECT_EQ(Robot().CurrentRoundRpIncome(), 9);
  // The countdown goes on while the robot is stopped: 600 - 100 = 500, and the 501 seconds further
  // down use up the rest.
  RunSeconds(100);
  EXPECT_NEAR(Robot().RemainingSessionSeconds(), 500, 0.1);
  EXPECT_FALSE(Robot().IsRuntimeControlActive());
  EXPECT_TRUE(Robot().CanResumeControl());
  RunSeconds(501);
  EXPECT_FALSE(Robot().HasActiveSession());
  EXPECT_FALSE(Robot().HasEndedSessionSummary()) << "the player's stop ended the round before the session ran out";
}

TEST_F(AFKManagerTest, UpgradesSpendGoldUpToTheLastLevel) {
  // The currency listener applies what the robot spends.
  const auto currencies = std::make_shared<SystemScript>();
  currencies->Active();
  Data().AFKRobotLevel = 0;
  // The question about the session also puts the saved level in order, which turns 0 into 1.
  EXPECT_TRUE(Robot().HasActiveSession() == false);
  EXPECT_EQ(Data().AFKRobotLevel, 1) << "a missing level reads as the default one";
  SetGold(15'000);
  EXPECT_EQ(Robot().NextRobotUpgradeGoldCost(), 10'000);
  // The first upgrade takes 10,000 of the 15,000. The 5,000 left do not pay for the next one, and
  // the refusal takes nothing.
  EXPECT_EQ(Robot().TryUpgradeRobot(), AFKRobotUpgradeResult::Success);
  EXPECT_EQ(Data().GoldCurrency(), 5'000);
  EXPECT_EQ(Robot().RobotLevel(), 2);
  EXPECT_EQ(Robot().CursorMoveDurationSeconds(), 0.75f);
  EXPECT_EQ(Robot().TryUpgradeRobot(), AFKRobotUpgradeResult::NotEnoughGold);
  EXPECT_EQ(Data().GoldCurrency(), 5'000);
  SetGold(20'000);
  // The second upgrade uses up the whole 20,000 and reaches level 3, the last one.
  EXPECT_EQ(Robot().TryUpgradeRobot(), AFKRobotUpgradeResult::Success);
  EXPECT_EQ(Data().GoldCurrency(), 0);
  EXPECT_FALSE(Robot().CanUpgradeRobot());
  // A cost of 0 means that there is no further level, not a free upgrade; trying anyway answers
  // MaxLevel.
  EXPECT_EQ(Robot().NextRobotUpgradeGoldCost(), 0);
  EXPECT_EQ(Robot().TryUpgradeRobot(), AFKRobotUpgradeResult::MaxLevel);
  const PlantV3StrategySet set = Robot().GetPlantV3StrategySet();
  EXPECT_EQ(set.Natural, NaturalStrategyType::Smart);
  EXPECT_EQ(Robot().CurrentRobotLevelConfig().DisplayText(), "Lv.3 基准档");

  Data().AFKRobotLevel = 9;
  Robot().NormalizeSessionState();
  EXPECT_EQ(Data().AFKRobotLevel, 3) << "a level beyond the table is brought back into it";
}

TEST_F(AFKManagerTest, ClockTimesAndTheAdLadder) {
  struct Case {
    float Seconds;
    const char* Text;
  };
  // Parts of a second are rounded up, so 59.01 shows as a full minute. Hours do not wrap at 24:
  // 90061 = 25 * 3600 + 60 + 1. Negative, infinite and undefined times show as zero.
  for (const Case& c : {Case{0, "00:00:00"}, Case{3599.2f, "01:00:00"}, Case{-5, "00:00:00"}, Case{59.01f, "00:01:00"},
                        Case{90061, "25:01:01"}, Case{std::numeric_limits<float>::infinity(), "00:00:00"},
                        Case{std::numeric_limits<float>::quiet_NaN(), "00:00:00"}}) {
    EXPECT_EQ(AFKManager::FormatClockTime(c.Seconds), c.Text) << c.Seconds;
  }
  // The first three grants double from 360 seconds. From index 3 on, a grant lasts until midnight.
  EXPECT_EQ(Robot().GetAdGrantSeconds(0), 360);
  EXPECT_EQ(Robot().GetAdGrantSeconds(1), 720);
  EXPECT_EQ(Robot().GetAdGrantSeconds(2), 1440);
  EXPECT_FALSE(Robot().IsUnlimitedAdGrant(2));
  EXPECT_TRUE(Robot().IsUnlimitedAdGrant(3));
  // From 10:00 to 23:59:30.
  Clock::Jump(13 * 3600 + 59 * 60 + 30);
  RunFrames(1);
  // Thirty seconds remain of the day; the tolerance covers the frame that has just run.
  EXPECT_NEAR(Robot().GetAdGrantSeconds(3), 30, 0.05);
  EXPECT_NEAR(Robot().GetAdGrantSeconds(7), 30, 0.05);
}

}  // namespace
}  // namespace sprout
