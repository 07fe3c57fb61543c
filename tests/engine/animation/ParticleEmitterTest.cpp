/*
 * Runs a particle emitter through quarter-second frames or direct calls and checks how many
 * particles live, where they are and what mesh they give. Emission, ageing and drawing all depend
 * on the emitter's public settings, so each test sets these first and then emits or lets frames
 * pass.
 */
#include "engine/animation/ParticleEmitter.h"
#include "engine/core/FrameLoop.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using testing::ElementsAre;

class ParticleEmitterTest : public EngineTest {
 protected:
  ParticleEmitterTest() {
    // Particles that outlive every test and stand still, so that counts and places change only
    // where a test asks for it.
    emitter->Life = {100};
    emitter->Speed = {0};
  }

  // The number of particles after each of some quarters of a second.
  std::vector<int> CountOver(int quarters) {
    std::vector<int> counts;
    for (int frame = 0; frame < quarters; ++frame) {
      FrameLoop::Get().RunFrame(0.25);
      counts.push_back(emitter->ParticleCount());
    }
    return counts;
  }
  Rect MeshBounds() {
    // Reads the first vertex unchecked, so at least one particle must be alive.
    const auto vertices = emitter->CurrentMesh().Vertices();
    Rect bounds{vertices[0].Position, vertices[0].Position};
    for (const Vertex& vertex : vertices) {
      bounds = bounds.Including(vertex.Position);
    }
    return bounds;
  }

  Ref<Node> node = Node::Create("Effect");
  Ref<ParticleEmitter> emitter = node->AddComponent<ParticleEmitter>();
};

TEST_F(ParticleEmitterTest, EmitsItsRateAndBurstsForItsDuration) {
  emitter->Rate = 2;
  emitter->Bursts = *TextForm<Keyframes<float>>::Parse("0:10 0.5:20");
  emitter->StartDelay = 0.25f;
  emitter->Restart();
  // The first frame is the delay. Then come the burst of 10, one particle from the rate, the burst
  // of 20 and one more from the rate. A burst due exactly at a frame's end waits for the next
  // frame, hence 11 before 31.
  EXPECT_THAT(CountOver(7), ElementsAre(0, 10, 11, 31, 32, 32, 32));
  EXPECT_FALSE(emitter->IsEmitting());
}

TEST_F(ParticleEmitterTest, LoopsUpToItsLimitAndDiesOutOnceStopped) {
  emitter->Loop = true;
  emitter->Duration = 0.1f;
  emitter->Bursts = *TextForm<Keyframes<float>>::Parse("2");
  emitter->MaxParticles = 9;
  emitter->Life = *TextForm<FloatRange>::Parse("0.6..0.7");
  // Loops start at 0, 0.1 and 0.2 in the first frame, giving 6. The next frame would add 4 but is
  // held at the limit of 9.
  EXPECT_THAT(CountOver(2), ElementsAre(6, 9));
  emitter->Stop();
  // The six older particles die first, then the three made in the second frame.
  EXPECT_THAT(CountOver(3), ElementsAre(9, 3, 0));
  EXPECT_FALSE(emitter->IsAlive());
}

TEST_F(ParticleEmitterTest, ParticlesFlyFallAndCanBeKilled) {
  emitter->Direction = 0;
  emitter->Spread = 0;
  emitter->Speed = {100};
  emitter->Gravity = {0, -200};
  emitter->Emit(2);
  // A particle without life left is removed by the next step.
  emitter->Particles()[0].LifeLeft = 0;
  emitter->Simulate(1);
  ASSERT_EQ(emitter->ParticleCount(), 1);
  EXPECT_NEAR(emitter->Particles()[0].Position.x, 100, 0.01f);
  // Falling for one second covers 200 / 2 = 100. The tolerance allows for the error of moving in
  // steps.
  EXPECT_NEAR(emitter->Particles()[0].Position.y, -100, 2);
}

TEST_F(ParticleEmitterTest, TheMeshShowsSizeAndColourOverLife) {
  emitter->Life = {1};
  emitter->Size = {40};
  emitter->Scale = 3;
  emitter->SizeOverLife = Curve::Linear(0, 1, 1, 0);
  emitter->ColorOverLife = *TextForm<Gradient>::Parse("#FFF #FFFFFF00");
  emitter->SetStartColor({1, 0, 0, 1});
  emitter->Emit(1);
  CountOver(2);
  // At half its life the size is 40 * 3 * 0.5 = 60, so the square reaches 30 each way. The alpha
  // is halved likewise and multiplied with the start colour.
  EXPECT_EQ(MeshBounds(), (Rect{Vec2(-30), Vec2(30)}));
  EXPECT_EQ(emitter->CurrentMesh().Vertices()[0].Color, (Color{1, 0, 0, 0.5f}));
}

TEST_F(ParticleEmitterTest, WorldParticlesStayBehindWhenTheNodeMoves) {
  emitter->Space = ParticleSpace::World;
  emitter->Scale = 2;
  node->SetAnchoredPosition({50, 0});
  emitter->Emit(1);
  node->SetAnchoredPosition({80, 10});
  RunFrames();
  // The mesh is relative to the node: 50 - 80 = -30 and 0 - 10 = -10. The scale of 2 does not
  // stretch this distance.
  EXPECT_EQ(MeshBounds().Center(), Vec2(-30, -10));
}

TEST_F(ParticleEmitterTest, CommandsReachChildrenAndDeactivationClears) {
  const auto child = Node::Create("Sparks", node)->AddComponent<ParticleEmitter>();
  child->Emit(3);
  // Limited to the parent, whereas Stop without a scope reaches the child as well.
  emitter->Clear(EmitterScope::Alone);
  emitter->Stop();
  EXPECT_EQ(child->ParticleCount(), 3);
  EXPECT_FALSE(child->IsEmitting());
  // The parent has no particles itself but counts as alive while its child has some.
  EXPECT_TRUE(emitter->IsAlive());
  node->SetActive(false);
  node->SetActive(true);
  EXPECT_EQ(child->ParticleCount(), 0);
  EXPECT_TRUE(child->IsEmitting());
}

TEST_F(ParticleEmitterTest, LeavesTheGamesRandomNumbersAlone) {
  Random::Seed(5);
  const float expected = Random::Value();
  Random::Seed(5);
  emitter->Emit(10);
  // The same seed must give the same first number even after emitting, so effects cannot disturb
  // the game's random sequence.
  EXPECT_EQ(Random::Value(), expected);
}

}  // namespace
}  // namespace sprout
