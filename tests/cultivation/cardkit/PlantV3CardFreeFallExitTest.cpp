/*
 * Lets a card fall off the screen and checks how long that takes, when it ends early and how
 * angles are folded. PlayAsync returns a task, and the tests advance the clock and compare the
 * task with IsPlaying and the card's position.
 */
#include "cultivation/cardkit/PlantV3CardFreeFallExit.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

class PlantV3CardFreeFallExitTest : public EngineTest {
 protected:
  const Ref<Node> card = Node::Create("Card");
  const Ref<PlantV3CardFreeFallExit> fall = card->AddComponent<PlantV3CardFreeFallExit>();
};

TEST_F(PlantV3CardFreeFallExitTest, ACardFallsDownAndSpinsForItsDurationOfRealTimeEvenWhenPaused) {
  card->SetLocalEulerAngles({0, 0, 190});
  // With game time stopped, only a fall that counts real time can finish.
  Time::SetScale(0);
  const Task<> playing = fall->PlayAsync();
  RunSeconds(1.05);
  EXPECT_TRUE(fall->IsPlaying());
  RunSeconds(0.1);
  EXPECT_TRUE(playing.IsDone());
  EXPECT_FALSE(fall->IsPlaying());
  // Whatever the draws, the lift is smaller than the push downwards and gravity does the rest.
  EXPECT_LT(card->LocalPosition().y, -1000);
  // The sideways drift is random, but stays within 420 * 1.1 = 462 to either side.
  EXPECT_LT(std::abs(card->LocalPosition().x), 420 * 1.1f);
  EXPECT_TRUE(card->IsActiveSelf());
}

TEST_F(PlantV3CardFreeFallExitTest, AFallThatIsPlayingOrHasNoLengthEndsAtOnce) {
  const Task<> first = fall->PlayAsync();
  // A second call returns a finished task and leaves the running fall alone.
  EXPECT_TRUE(fall->PlayAsync().IsDone());
  EXPECT_FALSE(first.IsDone());
  RunSeconds(1.2);
  // A negative length is stored as 0, and a fall of no length does not move the card.
  fall->SetMaxDuration(-1);
  EXPECT_EQ(fall->MaxDuration(), 0);
  const Vec3 before = card->LocalPosition();
  EXPECT_TRUE(fall->PlayAsync().IsDone());
  EXPECT_FALSE(fall->IsPlaying());
  EXPECT_EQ(card->LocalPosition(), before);
}

TEST_F(PlantV3CardFreeFallExitTest, AFallEndsWhenItsCardIsGone) {
  const Task<> playing = fall->PlayAsync();
  RunSeconds(0.2);
  card->Destroy();
  RunSeconds(0.1);
  EXPECT_FALSE(playing.IsPending());
}

TEST(PlantV3CardFreeFallExitAngleTest, AnglesComeBackBetweenMinusAndPlusHalfATurn) {
  // Whole turns are taken off or added: 725 - 720 = 5 and -540 + 360 = -180. Both ends of the
  // range stay as they are, so 180 does not become -180.
  const std::pair<float, float> cases[] = {{190, -170}, {-540, -180}, {180, 180}, {-180, -180}, {725, 5}, {0, 0}};
  for (const auto& [angle, expected] : cases) {
    EXPECT_FLOAT_EQ(PlantV3CardFreeFallExit::NormalizeAngle(angle), expected) << angle;
  }
}

}  // namespace
}  // namespace sprout
