/*
 * Tests the queue that plays the home screen's pop-ups one after another, and the factory that
 * makes them. Enqueue only stores an event; TryRun starts a drain that picks the next by priority,
 * asks whether it still applies and awaits its task. Each fake pop-up adds its name to a shared
 * string when it ends, so that string is the order of play. The last test checks the names,
 * priorities and merge keys which the real events bring to this queue.
 */
#include "engine/flow/Waits.h"
#include "home/popups/HomeAutoEventRunner.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using Trace = std::shared_ptr<std::string>;

// Both arguments are taken by value because the coroutine outlives the call: after the delay it
// still needs the string and the text.
Task<> Note(Trace trace, std::string text, float seconds) {
  if (seconds > 0) co_await Delay(seconds);
  *trace += text;
}

std::shared_ptr<HomeAutoEventData> PopUp(const std::string& name, HomeAutoEventPriority priority, Trace trace,
                                         float seconds = 0.1f) {
  auto popUp = std::make_shared<HomeAutoEventData>();
  popUp->DebugName = name;
  popUp->Priority = priority;
  // The lambda also copies what it uses, since the runner calls it long after PopUp has returned.
  // The added space keeps names apart in the trace.
  popUp->ExecuteAsync = [trace, name, seconds] { return Note(trace, name + " ", seconds); };
  return popUp;
}

class HomeAutoEventRunnerTest : public EngineTest {
 protected:
  Trace trace = std::make_shared<std::string>();
  bool homeIsIdle = true;
  // Declared last, so it is built after the flag its check reads and destroyed before it. The
  // check reads the flag anew at every call, which lets a test change it in the middle of a run.
  std::shared_ptr<HomeAutoEventRunner> runner = std::make_shared<HomeAutoEventRunner>([this] { return homeIsIdle; });
};

TEST_F(HomeAutoEventRunnerTest, PlaysHigherPrioritiesFirstAndRereadsThemEveryTurn) {
  // Sent first but played last: priority goes before age, and age decides between equals, as with
  // normal and later.
  runner->Enqueue(PopUp("low", HomeAutoEventPriority::Low, trace));
  auto first = PopUp("normal", HomeAutoEventPriority::Normal, trace);
  // A High pop-up sent while a Normal one plays goes before the older Normal and Low ones.
  first->ExecuteAsync = [this] {
    runner->Enqueue(PopUp("urgent", HomeAutoEventPriority::High, trace));
    return Note(trace, "normal ", 0.1f);
  };
  runner->Enqueue(first);
  runner->Enqueue(PopUp("later", HomeAutoEventPriority::Normal, trace));
  runner->TryRun();
  EXPECT_TRUE(runner->IsRunning());
  // Four pop-ups of 0.1 seconds each fit well within this second.
  RunSeconds(1);
  EXPECT_EQ(*trace, "normal urgent later low ");
  EXPECT_FALSE(runner->IsRunning());
  EXPECT_FALSE(runner->HasPendingEvents());
}

TEST_F(HomeAutoEventRunnerTest, MergesEqualKeysOnlyWhileOneWaitsOrRuns) {
  runner->Enqueue(PopUp("HomeAutoEvent-Lottery", HomeAutoEventPriority::High, trace));
  // Dropped, because an equal one is waiting. PopUp sets no CoalesceKey, so the name serves as the
  // key here.
  runner->Enqueue(PopUp("HomeAutoEvent-Lottery", HomeAutoEventPriority::High, trace));
  runner->TryRun();
  // Still running: its key is held, so a copy sent from inside it is dropped too.
  runner->Enqueue(PopUp("HomeAutoEvent-Lottery", HomeAutoEventPriority::High, trace));
  RunSeconds(0.5);
  EXPECT_EQ(*trace, "HomeAutoEvent-Lottery ");
  // The first has ended and given its key back, so this one is accepted and plays.
  runner->Enqueue(PopUp("HomeAutoEvent-Lottery", HomeAutoEventPriority::High, trace));
  runner->TryRun();
  RunSeconds(0.5);
  EXPECT_EQ(*trace, "HomeAutoEvent-Lottery HomeAutoEvent-Lottery ");

  // With neither key nor name nothing is merged.
  trace->clear();
  runner->Enqueue(PopUp("", HomeAutoEventPriority::Normal, trace));
  runner->Enqueue(PopUp("", HomeAutoEventPriority::Normal, trace));
  runner->TryRun();
  RunSeconds(0.5);
  // Two spaces: each nameless pop-up played and wrote an empty name with its separator.
  EXPECT_EQ(*trace, "  ");
}

TEST_F(HomeAutoEventRunnerTest, AFailureIsLoggedAndTheQueueGoesOn) {
  auto broken = PopUp("HomeAutoEvent-Broken", HomeAutoEventPriority::High, trace);
  // Fails after a frame, inside the awaited task, whereas the check below throws before any task
  // exists. The two failures take different ways out of the drain, and both must let it continue.
  // The lambda captures nothing, so resuming it does not depend on the closure.
  broken->ExecuteAsync = []() -> Task<> {
    co_await NextFrame();
    throw std::runtime_error("panel went missing");
  };
  // A check that throws must give back the key and the drain, or no pop-up would ever play again.
  auto badCheck = PopUp("HomeAutoEvent-BadCheck", HomeAutoEventPriority::High, trace);
  badCheck->CanExecute = []() -> bool { throw std::runtime_error("no account"); };
  runner->Enqueue(broken);
  runner->Enqueue(badCheck);
  runner->Enqueue(PopUp("next", HomeAutoEventPriority::Normal, trace));
  ExpectError("执行主页自动事件失败：HomeAutoEvent-Broken");
  ExpectError("执行主页自动事件失败：HomeAutoEvent-BadCheck");
  runner->TryRun();
  RunSeconds(0.5);
  EXPECT_EQ(*trace, "next ");
  EXPECT_FALSE(runner->IsRunning());
  // The same event is accepted again only if its key was released when the check threw. Without a
  // TryRun it simply stays pending.
  runner->Enqueue(badCheck);
  EXPECT_TRUE(runner->HasPendingEvents());
}

TEST_F(HomeAutoEventRunnerTest, WaitsWhileTheHomeIsBusyAndDiscardsWhatNoLongerApplies) {
  auto stale = PopUp("stale", HomeAutoEventPriority::High, trace);
  // Asked when its turn comes, not on entry: the event is queued first and then discarded without
  // playing or blocking those behind it.
  stale->CanExecute = [] { return false; };
  runner->Enqueue(stale);
  runner->Enqueue(PopUp("first", HomeAutoEventPriority::Normal, trace));
  runner->Enqueue(PopUp("second", HomeAutoEventPriority::Normal, trace));
  homeIsIdle = false;
  // A busy home stops the drain before it starts, and the queue is kept.
  runner->TryRun();
  EXPECT_FALSE(runner->IsRunning());

  homeIsIdle = true;
  runner->TryRun();
  // Half of the first pop-up's 0.1 seconds, so the flag changes while it plays. It may finish; the
  // flag is asked again before the second one starts.
  RunSeconds(0.05);
  // The home loses the player's attention while the first plays: the second stays queued.
  homeIsIdle = false;
  RunSeconds(0.5);
  EXPECT_EQ(*trace, "first ");
  EXPECT_TRUE(runner->HasPendingEvents());
  EXPECT_FALSE(runner->IsRunning());

  homeIsIdle = true;
  // The drain had ended, so a new TryRun takes up what was left.
  runner->TryRun();
  RunSeconds(0.5);
  EXPECT_EQ(*trace, "first second ");
}

TEST_F(HomeAutoEventRunnerTest, RefusesAnEventWithNothingToPlay) {
  ExpectWarning("入队失败");
  // A default event has no ExecuteAsync. It is turned away on entry with a warning, so the drain
  // does not meet an empty function.
  runner->Enqueue(std::make_shared<HomeAutoEventData>());
  EXPECT_FALSE(runner->HasPendingEvents());
}

}  // namespace
}  // namespace sprout

#include "home/popups/HomeAutoEventFactory.h"

namespace sprout {
namespace {

// The names are more than labels: they appear in the error log and serve as merge keys where no
// other key is set, so a changed name can alter which pop-ups are merged.
TEST(HomeAutoEventFactoryTest, NamesAndRanksEveryKind) {
  struct Kind {
    std::shared_ptr<HomeAutoEventData> Event;
    std::string Name;
    HomeAutoEventPriority Priority;
  };
  const Kind kinds[] = {
      {HomeAutoEventFactory::CreateLotteryAutoEvent(), "HomeAutoEvent-Lottery", HomeAutoEventPriority::High},
      {HomeAutoEventFactory::CreateRankUpgradeAutoEvent(), "HomeAutoEvent-RankUpgrade", HomeAutoEventPriority::Normal},
      {HomeAutoEventFactory::CreateResearchLevelAutoEvent(), "HomeAutoEvent-ResearchLevel",
       HomeAutoEventPriority::Normal},
      {HomeAutoEventFactory::CreateNewsAutoEvent(), "HomeAutoEvent-News", HomeAutoEventPriority::Low},
      {HomeAutoEventFactory::CreateCollectionRoomOfflineIncomeAutoEvent(), "HomeAutoEvent-CollectionOfflineIncome",
       HomeAutoEventPriority::Normal},
      {HomeAutoEventFactory::CreateSeedUnlockAutoEvent(), "HomeAutoEvent-SeedUnlock", HomeAutoEventPriority::Low},
      {HomeAutoEventFactory::CreateSixthGenerationAutoEvent(), "HomeAutoEvent-Advertisement",
       HomeAutoEventPriority::Low},
      {HomeAutoEventFactory::CreateSignInAutoEvent(), "HomeAutoEvent-SignIn", HomeAutoEventPriority::Normal},
      {HomeAutoEventFactory::CreateExpoPrepareStoryAutoEvent(), "HomeAutoEvent-ExpoPrepareStory",
       HomeAutoEventPriority::High},
      {HomeAutoEventFactory::CreateRewardStoryAutoEvent(), "HomeAutoEvent-RewardStory", HomeAutoEventPriority::High},
  };
  for (const Kind& kind : kinds) {
    // Stops the test on a null event, since the checks below dereference it.
    ASSERT_TRUE(kind.Event) << kind.Name;
    EXPECT_EQ(kind.Event->DebugName, kind.Name);
    EXPECT_EQ(kind.Event->Priority, kind.Priority) << kind.Name;
    // Each kind must bring its own check as well as its task.
    EXPECT_TRUE(kind.Event->ExecuteAsync && kind.Event->CanExecute) << kind.Name;
  }
  // Seed pop-ups are never merged.
  const auto first = HomeAutoEventFactory::CreateSeedUnlockAutoEvent();
  const auto second = HomeAutoEventFactory::CreateSeedUnlockAutoEvent();
  // The key is the name plus 32 hexadecimal digits that differ from call to call. Two seed pop-ups
  // thus share a name and still both get queued.
  EXPECT_THAT(first->CoalesceKey, testing::MatchesRegex("HomeAutoEvent-SeedUnlock-[0-9a-f]{32}"));
  EXPECT_NE(first->CoalesceKey, second->CoalesceKey);
}

}  // namespace
}  // namespace sprout
