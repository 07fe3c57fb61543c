/*
 * Tests the components that move nodes by code: shakes, flights, bursts, a trailing tentacle and
 * particles that fly to a target. Most tests compare a position partway, where the curve can be
 * worked out, and again at the end, where it must be exact. The other concern is interruption:
 * nodes are turned off, destroyed or restarted in mid-motion, and each callback must still come
 * the right number of times. The particle tests record their callbacks as letters in one string,
 * so a single comparison covers both count and order.
 */
#include "engine/flow/Waits.h"
#include "support/EngineTest.h"
#include "ui/motion/BurstAnimation.h"
#include "ui/motion/FlyingParticleItem.h"
#include "ui/motion/MatrixAnimator.h"
#include "ui/motion/ObjectShake.h"
#include "ui/motion/Tentacle2D.h"

namespace sprout {
namespace {

Ref<Node> NodeAt(Vec2 position) {
  const Ref<Node> node = Node::Create("Subject");
  node->SetAnchoredPosition(position);
  return node;
}

MATCHER_P(IsNear, expected, "") {
  // The distance is measured in the plane, and 0.05 units of rounding are allowed.
  return glm::distance(Vec2(arg), Vec2(expected)) < 0.05f;
}

class MotionTest : public EngineTest {
 protected:
  static constexpr Vec2 Rest{30, 40};

  Ref<Node> node = NodeAt(Rest);
};

TEST_F(MotionTest, AShakeRunsDownItsChainAndEndsAfterTheLatestCall) {
  const auto first = node->AddComponent<ObjectShake>();
  const auto second = NodeAt(Rest)->AddComponent<ObjectShake>();
  // The two links form a ring, so passing a shake along must stop once it comes back to the start.
  first->LinkObjectShake = second;
  second->LinkObjectShake = first;
  second->quakeOffset = 10;
  first->Shake(0.5f);
  RunSeconds(0.2);
  // The first call would end at 0.5 seconds. This one, made at 0.2, carries the shake to 0.7: the
  // loop's last frame is at about 0.67 and still moves, and five frames later both nodes rest. The
  // bound of 20 is twice the quakeOffset of 10.
  first->ShakeFor(0.5f, 2);
  for (int frame = 0; frame < 28; ++frame) {
    RunFrames();
    EXPECT_THAT(glm::distance(second->GetNode().LocalPosition(), Vec3(Rest, 0)),
                testing::AllOf(testing::Gt(0), testing::Le(20)));
  }
  RunFrames(5);
  EXPECT_EQ(node->LocalPosition(), Vec3(Rest, 0));
  EXPECT_EQ(second->GetNode().LocalPosition(), Vec3(Rest, 0));
}

TEST_F(MotionTest, DeactivationEndsAShake) {
  node->AddComponent<ObjectShake>()->Shake(5);
  RunFrames(3);
  node->SetActive(false);
  // The shake had almost 5 seconds to go, so it must not resume when the node comes back.
  node->SetActive(true);
  RunFrames(3);
  EXPECT_EQ(node->AnchoredPosition(), Rest);
}

TEST_F(MotionTest, StoppingAShakeLeavesTheNodeWhereItIs) {
  const auto shake = node->AddComponent<ObjectShake>();
  shake->Shake(0.2f);
  RunFrames(3);
  // The position is taken in mid-shake. Stopping must not return the node to Rest, and 0.5 seconds
  // outlast the shake's 0.2.
  const Vec3 jolted = node->LocalPosition();
  shake->StopShakeAndRefreshStartPos();
  RunSeconds(0.5);
  EXPECT_EQ(node->LocalPosition(), jolted);
}

TEST_F(MotionTest, AFlightBendsWobblesAndLandsExactly) {
  // The shake component never shakes here. It lends the flight something to run its routine on.
  const auto runner = node->AddComponent<ObjectShake>();
  const MatrixAnimator::UiPoint end{{400, 0}, {0, 0, 30}};
  node->SetLocalScale(Vec3(3));
  const RoutineHandle flight = MatrixAnimator::FlyWithMatrix(node, {}, end, 1, *runner);
  EXPECT_EQ(node->LocalScale(), Vec3(1));
  // Thirty frames are half of the second, and easing gives 1 - 0.5 cubed = 0.875. On a cubic curve
  // the weights for (120, 60), (300, 40) and (400, 0) are then 0.041, 0.287 and 0.670, so x = 4.92
  // + 86.13 + 267.97 = 359.02.
  RunFrames(30);
  // Seven eighths of the way along a curve through (120, 60) and (300, 40).
  EXPECT_THAT(node->AnchoredPosition(), IsNear(Vec2(359.02f, 13.95f)));
  // The turn has gone about seven eighths of 30 degrees, and a wobble is added on top. The wobble
  // must have died out by the landing, which is compared exactly.
  EXPECT_NEAR(node->LocalEulerAngles().z, 26.26f + std::sin(4.0f) * 1.25f, 0.05f);
  RunFrames(32);
  EXPECT_FALSE(flight.IsRunning());
  EXPECT_EQ(node->AnchoredPosition(), end.Position);
  EXPECT_EQ(node->LocalEulerAngles(), end.EulerAngles);
}

TEST_F(MotionTest, AFlightWithNoDurationLandsAtOnceAndOneWhoseNodeDiesEnds) {
  const auto runner = node->AddComponent<ObjectShake>();
  // The runner sits on the parent, so it outlives the child and the flight has to notice the loss
  // itself.
  const auto child = Node::Create("Child", node);
  const MatrixAnimator::ScenePoint end{{5, 6, 0}};
  EXPECT_FALSE(MatrixAnimator::FlyWithMatrix(child, {}, end, 0, *runner).IsRunning());
  // The parent is at (30, 40), so an end written to the local position would miss this world
  // position.
  EXPECT_EQ(child->WorldPosition(), end.Position);

  const RoutineHandle flight = MatrixAnimator::FlyWithMatrix(child, {}, end, 1, *runner);
  child->DestroyNow();
  RunFrames(2);
  EXPECT_FALSE(flight.IsRunning());
}

TEST_F(MotionTest, ABurstTakesEachImageToItsOwnPlaceEvenIfCutShort) {
  const auto last = NodeAt({-200, 0});
  const auto burst = NodeAt({})->AddComponent<BurstAnimation>();
  // The empty entry has to be passed over without stopping the images after it.
  burst->burstImages = {node, nullptr, last};
  burst->centerPosition = {0, 100};
  RunFrames(30);
  // After half a second the image is midway between the centre (0, 100) and its own place (-200,
  // 0), at half its size.
  EXPECT_THAT(last->AnchoredPosition(), IsNear(Vec2(-100, 50)));
  EXPECT_NEAR(last->LocalScale().x, 0.5f, 0.01f);
  // Turning the burst off must put the images at their places and full size at once, with no
  // further frame.
  burst->GetNode().SetActive(false);
  EXPECT_EQ(node->AnchoredPosition(), Rest);
  EXPECT_EQ(last->LocalScale(), Vec3(1));

  ExpectWarning("没有放入任何图片");
  node->AddComponent<BurstAnimation>();
  RunFrames();
}

TEST_F(MotionTest, ATentacleTrailsItsRootAndKeepsItsRestAngle) {
  const auto tentacle = node->AddComponent<Tentacle2D>();
  tentacle->lineRend = node->AddComponent<Polyline>();
  tentacle->length = 4;
  tentacle->targetDist = 10;
  tentacle->trailSpeed = 20;
  tentacle->HasFixedLength = true;
  tentacle->Init();
  // Four points 10 apart hang from the root at (30, 40), so the last is at 40 - 3 * 10 = 10.
  EXPECT_EQ(tentacle->lineRend->Points().back(), Vec2(30, 10));

  // The root jumps 15 to the right. The tail lags behind at first, with its segments still 10
  // apart, and hangs straight below the root after 4 seconds.
  node->SetAnchoredPosition({45, 40});
  RunFrames(2);
  EXPECT_LT(tentacle->segmentPoses[3].x, 40);
  EXPECT_NEAR(glm::distance(tentacle->segmentPoses[2], tentacle->segmentPoses[3]), 10, 0.001f);
  RunSeconds(4);
  EXPECT_THAT(tentacle->lineRend->Points().back(), IsNear(Vec2(45, 10)));

  tentacle->wiggle = true;
  tentacle->wiggleSpeed = 1;
  tentacle->wiggleMagnitude = 20;
  RunFrames();
  EXPECT_LT(node->LocalEulerAngles().z, -10);
  // Init has to undo the wiggle's turn and bring back the angle the node had at rest.
  tentacle->Init();
  EXPECT_EQ(node->LocalEulerAngles().z, 0);
}

class FlyingParticleTest : public MotionTest {
 protected:
  static constexpr Vec3 Target{300, 500, 0};

  FlyingParticleTest() { emitter->Life = {2}; }

  // The letters are c for the callback given to Play, a dot for each particle that arrives, and a
  // for the end of them all. The last two are set after Play, so a flight that finishes inside
  // Play leaves only c.
  void Play(int count) {
    item->Play(count, Target, [this] { notes += 'c'; });
    item->OnSingleParticleFinish = [this] { notes += '.'; };
    item->OnAllParticlesFinish = [this] { notes += 'a'; };
  }

  Ref<ParticleEmitter> emitter = Node::Create("Sparks", node)->AddComponent<ParticleEmitter>();
  Ref<FlyingParticleItem> item = node->AddComponent<FlyingParticleItem>();
  std::string notes;
};

TEST_F(FlyingParticleTest, ParticlesScatterThenArriveAtTheTargetInAnySpace) {
  // The node's scale of 2 and the emitter's 0.75 make local and world positions differ, so mixing
  // up the spaces would miss the target.
  node->SetLocalScale(Vec3(2));
  emitter->Scale = 0.75f;
  emitter->Rate = 50;
  for (const ParticleSpace space : {ParticleSpace::Local, ParticleSpace::World}) {
    notes.clear();
    emitter->Space = space;
    Play(3);
    // This replaces the handler that Play has just set, and still adds the dot so that the order
    // can be checked.
    item->OnSingleParticleFinish = [&] {
      const Vec3 point(emitter->Particles()[0].Position * emitter->Scale, 0);
      if (item->CurFinishCount == 3) {
        EXPECT_LT(glm::distance(space == ParticleSpace::Local ? node->LocalToWorld(point) : point, Target), 45);
      }
      notes += '.';
    };
    RunSeconds(0.5);
    EXPECT_EQ(item->Count(), 3);
    EXPECT_NE(emitter->Particles()[0].Velocity, Vec2(0));
    RunSeconds(1.4);
    EXPECT_EQ(notes, "...ac");
  }
}

TEST_F(FlyingParticleTest, AFlightCompletesOnceHoweverItEnds) {
  // In each case no particle arrives, so no dot is noted, but the end must still be reported once.
  // Destroying the emitter comes last because the item cannot fly particles after it.
  const std::function<void()> mishaps[] = {
      [&] { item->MoveSpeed = 1; },
      [&] { item->Stop(); },
      [&] { node->SetActive(false); },
      [&] {
        node->SetActive(false);
        node->SetActive(true);
      },
      [&] { emitter->GetNode().Destroy(); },
  };
  for (const auto& mishap : mishaps) {
    notes.clear();
    node->SetActive(true);
    Play(3);
    mishap();
    // The wait is longer than the particles' life of 2 seconds, which is what ends the flight that
    // is too slow to arrive.
    RunSeconds(2.2);
    EXPECT_EQ(notes, "ac") << &mishap - mishaps;
    item->Stop();
    EXPECT_EQ(notes, "ac");
  }
  node->SetActive(false);
  // On an inactive node Play completes at once. It adds c alone, so the handler from the earlier
  // flight must not fire.
  Play(3);
  EXPECT_EQ(notes, "acc");
}

TEST_F(FlyingParticleTest, AFlightMayBeginDuringAPrewarmOrFromAnothersEnd) {
  item->PrewarmOnceAsync();
  Play(1);
  // The second flight starts inside the first one's end, in place of its a. The first flight's c
  // must still follow, and then the second gives two dots, a and c.
  item->OnAllParticlesFinish = [this] { Play(2); };
  RunSeconds(4);
  EXPECT_EQ(notes, ".c..ac");
}

TEST_F(FlyingParticleTest, DestructionFreesTheFlowThatWaits) {
  const Task<> wait = WhenCalled([&](Callback<> done) { item->Play(3, Target, done); });
  RunFrames(3);
  // The task waits for the callback, so destruction has to call it or the flow would hang for
  // good.
  node->Destroy();
  RunFrames(2);
  EXPECT_FALSE(wait.IsPending());
}

TEST_F(FlyingParticleTest, TheVisualScaleDoesNotCompound) {
  item->SetVisualScale(3);
  item->SetVisualScale(2);
  Play(1);
  RunFrames(2);
  // The scale applies to the original size: 3 and then 2 gives 2 times, not 6.
  EXPECT_EQ(emitter->Particles()[0].Size, emitter->Size.Min * 2);
}

}  // namespace
}  // namespace sprout
