/*
 * Steps the game loop frame by frame and checks updaters, timers and task handlers by the letters
 * their callbacks append to one shared trace. The order of letters is the order of calls, and a
 * missing letter shows a callback that was removed, killed or refused. Errors thrown on purpose
 * are announced with ExpectError before the frame that raises them. The handler tests also count
 * live tasks, to find flows that were never freed.
 */
#include "engine/core/Time.h"
#include "engine/flow/Waits.h"
#include "engine/scene/SceneTree.h"
#include "framework/loop/GameUpdateMgr.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using testing::ElementsAre;

class GameUpdateMgrTest : public EngineTest {
 protected:
  Callback<> Note(char letter) {
    return [this, letter] { trace += letter; };
  }

  GameUpdateMgr& loop = *GameUpdateMgr::Instance();
  std::string trace;
};

// Passes the completing action out before it suspends, and continues only once that action is
// called. The parameters are taken by value because the suspended coroutine must own them after
// the caller has moved on.
Task<> AwaitCallback(std::shared_ptr<Callback<>> handedOut, Callback<> afterwards) {
  const std::shared_ptr<TaskHandler> handler = GameUpdateMgr::Instance()->CreateTask();
  *handedOut = handler->ListenerAction();
  co_await handler->Task();
  afterwards();
}

Routine WaitTwoFrames() {
  co_await WaitFrames(2);
}

TEST_F(GameUpdateMgrTest, UpdatersRunNewestFirstAndBeforeTimers) {
  loop.CreateOneFrameTimer(Note('t'));
  loop.AddUpdater(Note('c'), UpdaterType::Coroutine);
  const Callback<> twice = Note('a');
  loop.AddUpdater(twice);
  // Registered twice, the callback runs twice a frame, and one removal takes away one of the two.
  // The first frame gives baact, the second bac; the null callback and the unknown type 3 leave no
  // letter.
  loop.AddUpdater(twice);
  loop.AddUpdater(nullptr);
  loop.AddUpdater(Note('b'));
  loop.AddUpdater(Note('x'), UpdaterType(3));
  RunFrames();
  loop.RemoveUpdater(twice);
  SceneTree::Get().ReplaceScene("Another");
  RunFrames();
  EXPECT_EQ(trace, "baactbac");
}

TEST_F(GameUpdateMgrTest, EachUpdaterRunsAtMostOnceWhateverIsRemovedOrThrown) {
  const Callback<> older = Note('b');
  Callback<> remover;
  // Runs after the throwing updater, which was added later. It removes b before its turn and adds
  // n, which has to wait for the next frame, so the frame leaves just r and a.
  remover = [&] {
    trace += 'r';
    loop.RemoveUpdater(older);
    loop.AddUpdater(Note('n'));
  };
  loop.AddUpdater(Note('a'));
  loop.AddUpdater(older);
  loop.AddUpdater(remover);
  loop.AddUpdater([] { throw std::runtime_error("aphids"); });
  ExpectError("aphids");
  RunFrames();
  EXPECT_EQ(trace, "ra");
}

TEST_F(GameUpdateMgrTest, AnUpdaterMayRemoveItselfAndOneAlreadyRun) {
  const Callback<> newest = Note('c');
  Callback<> quitter;
  // Removes the running entry and one already passed, yet a must be neither skipped nor run twice:
  // cqa in the first frame, a in the second.
  quitter = [&] {
    trace += 'q';
    loop.RemoveUpdater(quitter);
    loop.RemoveUpdater(newest);
  };
  loop.AddUpdater(Note('a'));
  loop.AddUpdater(quitter);
  loop.AddUpdater(newest);
  RunFrames(2);
  EXPECT_EQ(trace, "cqaa");
}

TEST_F(GameUpdateMgrTest, ASecondsTimerCountsScaledTimeAndNeverReportsTheEnd) {
  std::vector<float> progress;
  Time::SetScale(0.5f);
  const auto timer = loop.CreateTimer(1, Note('d'), [&](float value) { progress.push_back(value); });
  // At half speed 1.5 seconds count as 0.75, short of the timer's 1; the next second brings it to
  // 1.25. The end is told by the completion callback, so progress stays below 1.
  RunSeconds(1.5);
  EXPECT_TRUE(timer->IsPlaying());
  RunSeconds(1);
  Time::SetScale(1);
  EXPECT_EQ(trace, "d");
  EXPECT_TRUE(timer->IsDone());
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.front(), 0);
  EXPECT_TRUE(std::ranges::is_sorted(progress));
  EXPECT_LT(progress.back(), 1);
}

TEST_F(GameUpdateMgrTest, ATimerReportsProgressBeforeEachStepAndCompletesOnce) {
  std::vector<float> progress;
  const auto timer = loop.CreateFrameTimer(4, Note('d'), [&](float value) { progress.push_back(value); });
  RunFrames();
  // The first frame reported 0. The three paused frames report nothing, and afterwards the count
  // goes on at 1/4, not at 4/4.
  timer->Pause(true);
  RunFrames(3);
  EXPECT_TRUE(timer->IsPlaying());
  timer->Pause(false);
  RunFrames(10);
  EXPECT_THAT(progress, ElementsAre(0, 0.25f, 0.5f, 0.75f));
  EXPECT_EQ(trace, "d");
  EXPECT_TRUE(timer->IsDone());
}

TEST_F(GameUpdateMgrTest, ATimerWithNothingToWaitForCompletesInsideTheCall) {
  const Callback<float> progress = [&](float) { trace += 'p'; };
  // With a length of 0 the completion runs before the call returns and no progress is reported, so
  // the returned timer is already finished.
  EXPECT_FALSE(loop.CreateTimer(0, Note('a'), progress)->IsPlaying());
  EXPECT_FALSE(loop.CreateFrameTimer(0, Note('b'), progress)->IsPlaying());
  EXPECT_EQ(trace, "ab");
  RunFrames();
  EXPECT_EQ(trace, "ab");
}

TEST_F(GameUpdateMgrTest, ATimerMadeByATimerWaitsForTheNextFrame) {
  loop.CreateOneFrameTimer(Note('o'));
  loop.CreateOneFrameTimer([&] {
    // The new timer is due after one frame but must not run in the frame that creates it, and the
    // exception thrown afterwards must not lose it.
    loop.CreateOneFrameTimer(Note('n'));
    throw std::runtime_error("mildew");
  });
  ExpectError("mildew");
  RunFrames();
  EXPECT_EQ(trace, "o");
  RunFrames();
  EXPECT_EQ(trace, "on");
}

TEST_F(GameUpdateMgrTest, AKilledTimerRunsNothingMoreEvenInThatStep) {
  const Ref<Node> owner = Node::Create("Owner");
  loop.CreateTimer(owner, 0.01f, Note('x'), [&](float) { trace += 'y'; });
  // A timer ends with the node that owns it, so neither x nor y appears.
  owner->DestroyNow();
  std::shared_ptr<TimeHandler> suicidal;
  // Progress comes before completion within a step, so killing the timer here must still prevent
  // z. The variable is captured by reference because it is assigned only after the lambda is made.
  suicidal = loop.CreateOneFrameTimer(Note('z'), [&](float) { suicidal->Kill(); });
  RunFrames(2);
  EXPECT_EQ(trace, "");
}

TEST_F(GameUpdateMgrTest, ChangeProgressJumpsAndSteps) {
  const auto timer = loop.CreateFrameTimer(10, Note('d'));
  // 0.55 of 10 frames is 5.5 and lands on 6. At 0.95 the timer reaches its end, and d appears
  // without any frame being run.
  timer->ChangeProgress(0.55f);
  EXPECT_EQ(timer->CurFrameIndex(), 6);
  timer->ChangeProgress(0.95f);
  EXPECT_EQ(trace, "d");
}

TEST_F(GameUpdateMgrTest, ADestroyedLoopIsNotReplaced) {
  loop.AddUpdater(Note('x'));
  loop.GetNode().DestroyNow();
  GameUpdateMgr::Instance()->CreateOneFrameTimer(Note('y'));
  RunFrames(2);
  // Instance still returns the old object, and what is registered on it is accepted but never
  // runs.
  EXPECT_EQ(GameUpdateMgr::Instance(), &loop);
  EXPECT_EQ(trace, "");
}

TEST_F(GameUpdateMgrTest, AListenerActionResumesTheFlowOnceAndADroppedOneFreesIt) {
  const auto called = std::make_shared<Callback<>>();
  const auto dropped = std::make_shared<Callback<>>();
  AwaitCallback(called, Note('c'));
  AwaitCallback(dropped, Note('x'));
  // Waiting alone resumes nothing. The first call then resumes the flow at once, and the second
  // has no effect.
  RunFrames(3);
  (*called)();
  (*called)();
  EXPECT_EQ(trace, "c");
  *dropped = nullptr;
  // Dropping the last copy of the action leaves nobody to resume the second flow, so it must be
  // freed without ever writing x.
  RunFrames(2);
  EXPECT_EQ(trace, "c");
  EXPECT_EQ(LiveTaskCount(), 0);
}

TEST_F(GameUpdateMgrTest, ClearResumesWaitersAndMakesOldActionsStale) {
  const auto handler = loop.CreateTask();
  const Callback<> stale = handler->ListenerAction();
  const Task<> before = handler->Task();
  handler->Clear();
  EXPECT_TRUE(before.IsDone());
  const Task<> after = handler->Task();
  // The action belongs to the wait that Clear ended and must not complete the new one.
  stale();
  RunFrames(2);
  EXPECT_TRUE(after.IsPending());
}

TEST_F(GameUpdateMgrTest, AHandlerWithARoutineEndsWithItAndRefusesAnAction) {
  const auto handler = loop.CreateTask(WaitTwoFrames());
  const Task<> task = handler->Task();
  RunFrames();
  EXPECT_FALSE(task.IsDone());
  RunFrames();
  EXPECT_TRUE(task.IsDone() && handler->IsDone());

  ExpectError("TaskHandler CompleteTrigger Error");
  // With a routine set, the routine decides when the handler ends, so calling an action from
  // outside logs an error and leaves it unfinished.
  handler->SetEnumerator(WaitTwoFrames()).ListenerAction()();
  EXPECT_FALSE(handler->IsDone());
  EXPECT_EQ(LiveTaskCount(), 0);
}

}  // namespace
}  // namespace sprout
