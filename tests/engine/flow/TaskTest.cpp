/*
 * Checks the two kinds of coroutine: tasks, which go on after their node is destroyed, and
 * routines, which stop with it. Small coroutines append to a shared string as they advance, and
 * the tests compare that string after running a set number of frames. LiveTaskCount and the use
 * count of the string then show whether coroutine frames were really freed. Most of the outcomes
 * depend on exact frame counts, so a changed wait usually means a changed RunFrames as well.
 */
#include "engine/core/Time.h"
#include "engine/flow/Waits.h"
#include "engine/scene/Component.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using TaskTest = EngineTest;
using Trace = std::shared_ptr<std::string>;

Task<int> TwiceLater(int value, float seconds) {
  co_await Delay(seconds);
  co_return value * 2;
}

// Trace is taken by value, so the suspended coroutine holds a reference of its own. That is what
// lets use_count tell whether its frame still exists.
Task<> Note(Task<> awaited, Trace trace, char letter) {
  co_await awaited;
  *trace += letter;
}

Task<> FailNextFrame() {
  co_await NextFrame();
  throw std::runtime_error("wilted");
}

// Runs flows of both kinds, and writes down what they get to do.
class Actor : public Component {
 public:
  Task<> WakeLate() {
    // The node may be gone when this resumes. Reading Steps and IsDestroyed afterwards relies on
    // the component staying in memory until the task ends.
    co_await Delay(0.1f);
    *Steps += IsDestroyed() ? "stale" : "fresh";
  }

  Task<> WaitForOwnSource() { co_await Own.GetTask(); }

  Routine Outer() {
    *Steps += "outer ";
    co_await Inner();
    *Steps += "end";
  }

  Routine Inner() {
    const auto ticksLeft = std::make_shared<int>(3);
    *Steps += "inner ";
    // Counting down from 3, the condition sees 2, 1 and 0 and fails, then passes at -1 on its
    // fourth check.
    co_await WaitUntil([&] { return --*ticksLeft < 0; });
    *Steps += "woke ";
  }

  Routine DestroyOwnNode() {
    co_await NextFrame();
    // The routine is not cut off in the middle of a step: the line after this still runs, and the
    // next wait is where it ends.
    GetNode().DestroyNow();
    *Steps += "last";
    co_await NextFrame();
    *Steps += "never";
  }

  Task<> DestroyOwnNodeAndGoOn() {
    co_await NextFrame();
    GetNode().DestroyNow();
    co_await WaitFrames(2);
    *Steps += IsDestroyed() ? "stale" : "fresh";
  }

  // Shared, so that a test can keep the text and read it after the actor is gone.
  Trace Steps = std::make_shared<std::string>();
  CompletionSource<> Own{this};
};

Ref<Actor> NewActor() {
  return Node::Create("Actor")->AddComponent<Actor>();
}

TEST_F(TaskTest, DelaysEndOnTheirFrameAndOnlyScaledOnesFollowTheScale) {
  const Task<int> doubled = TwiceLater(21, 0.5f);
  // Half a second ends on the thirtieth frame, so 29 frames must not be enough.
  RunFrames(29);
  EXPECT_FALSE(doubled.IsDone());
  RunFrames();
  EXPECT_EQ(doubled.Result(), 42);

  Time::SetScale(0);
  const Task<> scaled = Delay(0.1f);
  const Task<> unscaled = DelayUnscaled(0.1f);
  RunSeconds(1);
  EXPECT_FALSE(scaled.IsDone());
  EXPECT_TRUE(unscaled.IsDone());
}

TEST_F(TaskTest, WaitersWakeInOrder) {
  const Trace trace = std::make_shared<std::string>();
  const CompletionSource<> source;
  // The waits are started in the reverse of the order in which they should end, so starting order
  // alone cannot produce the expected text. The two on one source must still wake first come,
  // first served.
  Note(WaitFrames(2), trace, 'e');
  Note(EndOfFrame(), trace, 'd');
  Note(NextFrame(), trace, 'c');
  Note(source.GetTask(), trace, 'a');
  Note(source.GetTask(), trace, 'b');
  EXPECT_TRUE(source.Complete());
  EXPECT_FALSE(source.Complete());
  RunFrames(2);
  EXPECT_EQ(*trace, "abcde");
}

TEST_F(TaskTest, AFailureReachesTheAwaiterOrElseTheLog) {
  // WhenAll holds the failure back until the other task has ended too, which is why it is not done
  // after two frames.
  const Task<> all = WhenAll({FailNextFrame(), Delay(0.1f)});
  RunFrames(2);
  EXPECT_FALSE(all.IsDone());
  RunSeconds(0.1);
  EXPECT_THROW(all.Result(), std::runtime_error);

  // Nobody awaits the next task, so its exception goes to the log, where the fixture has to be
  // told to expect it.
  ExpectError("wilted");
  FailNextFrame();
  RunFrames();
  EXPECT_EQ(CountLogged("wilted"), 1);
}

TEST_F(TaskTest, CancellingFromInsideTheWaitIsQuiet) {
  const Trace trace = std::make_shared<std::string>();
  CancellationSource cancellation;
  // Cancels and reports success in the same check. The cancellation has to win, so the waiter
  // never writes its letter. The frame test keeps a check made at frame 0 from doing either.
  const auto cancelAndPass = [&] {
    if (Time::Frame() > 0) cancellation.Cancel();
    return Time::Frame() > 0;
  };
  Note(WaitUntil(cancelAndPass, cancellation.Token()), trace, 'x');
  RunFrames();
  EXPECT_EQ(*trace, "");
  EXPECT_EQ(LiveTaskCount(), 0);
  EXPECT_THROW(Delay(1, cancellation.Token()).Result(), Cancelled);
}

TEST_F(TaskTest, AWaitThatCannotEndFreesEveryFrameAboveIt) {
  const Trace trace = std::make_shared<std::string>();
  Callback<> kept;
  // The stored callback is the only way to wake the inner wait. Once it is dropped, both Note
  // coroutines can never resume and have to be freed from the inside out.
  Note(Note(WhenCalled([&](Callback<> done) { kept = done; }), trace, 'x'), trace, 'y');
  EXPECT_EQ(LiveTaskCount(), 2);
  kept = nullptr;
  EXPECT_EQ(LiveTaskCount(), 0);
  EXPECT_EQ(trace.use_count(), 1);
  EXPECT_EQ(*trace, "");
}

TEST_F(TaskTest, AMemberTaskOutlivesItsNodeAndThenLetsGo) {
  const Ref<Actor> actor = NewActor();
  const Trace steps = actor->Steps;
  actor->WakeLate();
  actor->WaitForOwnSource();
  actor->GetNode().Destroy();
  RunSeconds(0.2);
  EXPECT_EQ(*steps, "stale");
  EXPECT_EQ(LiveTaskCount(), 0);
  EXPECT_EQ(steps.use_count(), 1);
}

TEST_F(TaskTest, NestedRoutinesRunToTheEndOrStopTogether) {
  const Ref<Actor> finishing = NewActor();
  const Ref<Actor> stopped = NewActor();
  finishing->StartRoutine(finishing->Outer());
  const RoutineHandle handle = stopped->StartRoutine(stopped->Outer());
  RunFrames();
  // Switching the node off ends the outer and inner routine together, and switching it on again
  // does not revive them.
  stopped->GetNode().SetActive(false);
  stopped->GetNode().SetActive(true);
  RunFrames(5);
  EXPECT_EQ(*finishing->Steps, "outer inner woke end");
  EXPECT_EQ(*stopped->Steps, "outer inner ");
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(LiveTaskCount(), 0);
}

TEST_F(TaskTest, ARoutineThatDestroysItsNodeRunsOnToItsNextWait) {
  const Ref<Actor> actor = NewActor();
  const Trace steps = actor->Steps;
  actor->StartRoutine(actor->DestroyOwnNode());
  RunFrames(3);
  EXPECT_EQ(*steps, "last");
  EXPECT_EQ(steps.use_count(), 1);
}

TEST_F(TaskTest, ATaskThatDestroysItsNodeKeepsItsObjectUntilItEnds) {
  const Ref<Actor> actor = NewActor();
  const Trace steps = actor->Steps;
  actor->DestroyOwnNodeAndGoOn();
  RunFrames(2);
  EXPECT_FALSE(actor);
  // One reference is the local one and the other belongs to the actor, which its task keeps in
  // memory although the Ref already reads as empty.
  EXPECT_EQ(steps.use_count(), 2);
  RunFrames();
  EXPECT_EQ(*steps, "stale");
  EXPECT_EQ(steps.use_count(), 1);
}

TEST_F(TaskTest, ShutdownFreesWhatStillWaits) {
  // Stays incomplete for the whole test, so only the restart can release its waiter.
  const CompletionSource<> never;
  Note(never.GetTask(), std::make_shared<std::string>(), 'x');
  NewActor()->WakeLate();
  Restart();
  EXPECT_EQ(LiveTaskCount(), 0);
}

}  // namespace
}  // namespace sprout
