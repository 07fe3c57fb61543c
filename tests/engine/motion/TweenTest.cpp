/*
 * Checks when tweens start, step, finish and die. Frames of exactly a quarter second make the
 * sampled values predictable, and the fixture records them in one list while callbacks add letters
 * to one string. Sequences are tested for the timing of their parts, for looping and for running
 * backwards. The remaining tests cover killing, completing, destroyed owners and stopped time.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/scene/Component.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
 protected:
  static void RunQuarters(int count) {
    for (int frame = 0; frame < count; ++frame) {
      // A quarter is exact in binary, so sums of frame times have no rounding error and values can
      // be compared exactly.
      FrameLoop::Get().RunFrame(0.25);
    }
  }

  Tween Count(float from, float to, float seconds) {
    // The node is the owner, which is what lets KillAllOf find the tween.
    return Tween::Value(node.Get(), from, to, seconds, [this](float value) { values.push_back(value); })
        .WithEase(Ease::Linear);
  }
  Callback<> Note(char letter) {
    return [this, letter] { notes += letter; };
  }

  Ref<Node> node = Node::Create("Subject");
  std::vector<float> values;
  std::string notes;
};

TEST_F(TweenTest, WaitsItsDelayThenGoesThereAndBack) {
  const Tween tween = Count(0, 8, 0.5f).WithDelay(0.5f).Loop(2, LoopStyle::Yoyo).OnComplete(Note('c'));
  RunQuarters(8);
  // The delay ends on the second frame, which reports 0. Two frames lead up to 8 and two lead
  // back, so the callback runs on the sixth.
  EXPECT_THAT(values, ElementsAre(0, 4, 8, 4, 0));
  EXPECT_EQ(notes, "c");
  EXPECT_FALSE(tween.IsRunning());
}

TEST_F(TweenTest, PartsOfASequenceStartFromWhatTheyFindWhenTheirTurnComes) {
  // The first move lasts until 0.5 and the interval until 0.75. The second move then ends at 1.25,
  // while the joined scaling starts with it and ends at 1.75, which is the length of the whole.
  const Tween sequence = Tween::Sequence(node.Get())
                             .Append(TweenAnchoredPosition(node, {100, 0}, 0.5f))
                             .AppendCallback(Note('a'))
                             .AppendInterval(0.25f)
                             .Append(TweenAnchoredPosition(node, {100, 40}, 0.5f).WithEase(Ease::Linear))
                             .Join(TweenScale(node, Vec3(3), 1).WithEase(Ease::Linear))
                             .InsertCallback(0.25f, Note('i'))
                             .OnComplete(Note('c'));
  EXPECT_EQ(sequence.Seconds(), 1.75f);
  RunQuarters(4);
  // After one second the second move is halfway, which gives y = 20, and the scaling a quarter
  // done, which gives 1 + 2 * 0.25 = 1.5.
  EXPECT_EQ(node->AnchoredPosition(), Vec2(100, 20));
  EXPECT_EQ(node->LocalScale(), Vec3(1.5f));
  EXPECT_EQ(notes, "ia");
  RunQuarters(3);
  EXPECT_EQ(notes, "iac");
}

TEST_F(TweenTest, ALongFrameSkipsNoCallbackOfALoopingSequence) {
  Tween::Sequence(nullptr).AppendCallback(Note('a')).AppendInterval(0.1f).AppendCallback(Note('b')).Loop(3);
  RunQuarters(1);
  // One pass takes 0.1, so a frame of 0.25 covers two passes and the start of the third. Only the
  // final b, due at 0.3, is left for the next frame.
  EXPECT_EQ(notes, "ababa");
  RunQuarters(2);
  EXPECT_EQ(notes, "ababab");
}

TEST_F(TweenTest, AYoyoSequenceRetracesItsParts) {
  Tween::Sequence(nullptr)
      .Append(TweenAnchoredPosition(node, {8, 0}, 0.5f).WithEase(Ease::Linear))
      .Append(TweenAnchoredPosition(node, {20, 0}, 0.5f).WithEase(Ease::Linear))
      .Loop(Tween::Forever, LoopStyle::Yoyo);
  for (int frame = 0; frame < 11; ++frame) {
    RunQuarters(1);
    values.push_back(node->AnchoredPosition().x);
  }
  // The second part starts at the 8 that the first one reached. On the way back each part has to
  // return to its own start, first to 8 and then to 0.
  EXPECT_THAT(values, ElementsAre(4, 8, 14, 20, 14, 8, 4, 0, 4, 8, 14));
}

TEST_F(TweenTest, KillingSkipsTheEndAndCompletingJumpsToIt) {
  const Tween killed = Count(0, 1, 1).OnComplete(Note('k'));
  const Tween completed =
      Tween::Sequence(nullptr).Append(Count(0, 5, 1)).AppendCallback(Note('a')).OnComplete(Note('c'));
  const Task<> waits[] = {killed.Ended(), completed.Ended()};
  // This node owns no tweens, so the call must leave the others alone.
  Tween::KillAllOf(Node::Create("Other").Get());
  killed.Kill();
  completed.Complete();
  // Completing again must not repeat the callbacks. The first call has already jumped to 5 and run
  // both.
  completed.Complete();
  RunQuarters(8);
  EXPECT_THAT(values, ElementsAre(5));
  EXPECT_EQ(notes, "ac");
  EXPECT_TRUE(waits[0].IsDone() && waits[1].IsDone());
}

TEST_F(TweenTest, KillAllOfReachesPartsAndSparesTheirSequence) {
  Count(0, 1, 1);
  Tween::Sequence(nullptr).Append(Count(0, 1, 0.5f)).OnComplete(Note('c'));
  Tween::KillAllOf(node.Get());
  RunQuarters(2);
  EXPECT_TRUE(values.empty());
  // The node owns the part but not the sequence, which still runs its full time and completes.
  EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, DestroyingTheOwnerFromWithinKillsItAndWakesItsWaiters) {
  // The tween destroys its own owner during its update. Its waiter has to wake although the
  // completion callback is never run.
  const Task<> wait =
      Tween::Progress(node.Get(), 1, [this](float) { node->DestroyNow(); }).OnComplete(Note('c')).Ended();
  // A second tween on the same node has to survive that node vanishing while tweens are being
  // updated.
  TweenScale(node, Vec3(2), 1);
  RunQuarters(5);
  EXPECT_EQ(notes, "");
  EXPECT_TRUE(wait.IsDone());
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStandsStill) {
  Time::SetScale(0);
  Count(0, 1, 0.25f).OnComplete(Note('s'));
  Count(0, 1, 0.25f).Unscaled().OnComplete(Note('u'));
  RunQuarters(2);
  EXPECT_EQ(notes, "u");
}

TEST_F(TweenTest, PunchesAndShakesEndWhereTheyBegan) {
  node->SetAnchoredPosition({30, 40});
  PunchScale(node, Vec3(0.5f), 0.5f);
  ShakePosition(node, Vec2(20), 0.5f);
  RunFrames(4);
  EXPECT_GT(node->LocalScale().x, 1.3f);
  EXPECT_NE(node->AnchoredPosition(), Vec2(30, 40));
  // Longer than the half second both effects last. The comparisons that follow are exact, so no
  // offset may be left behind.
  RunSeconds(0.6);
  EXPECT_EQ(node->LocalScale(), Vec3(1));
  EXPECT_EQ(node->AnchoredPosition(), Vec2(30, 40));
}

}  // namespace
}  // namespace sprout
