/*
 * Checks the seedling step of phase 1: its button, the shake of a draw and the flow that deals and
 * counts the cards. The host works out the draw first, and the view then replays that finished
 * result and reports its progress through callbacks. The flow runs as a task that moves on only
 * while the test advances frames or seconds.
 */
#include "cultivation/cardkit/CardMotionTarget.h"
#include "cultivation/phases/Phase1SeedView.h"
#include "support/Content.h"
#include "support/Finger.h"
#include "support/RunTableTest.h"
#include "support/Sounds.h"
#include "ui/view/UIManager.h"

namespace sprout {
namespace {

using testing::Contains;

// The card helper is set up with the canvas and a deal anchor before the step receives it, because
// dealing needs both places. Clicks counts the step's own event, not the raw taps.
class SeedlingViewTest : public RunTableTest {
 protected:
  SeedlingViewTest() {
    Begin(5);
    const Ref<Node> canvas = UIManager::Instance()->GetCanvasParent(0);
    const Ref<Node> anchor = BuildNodes(R"(<Node name="DealAnchor" at="0,-700" size="10,10"/>)", canvas);
    CardHelper->Init({}, canvas, {}, {}, canvas, anchor, Vec2(0), nullptr, false, 1);
    Step = BuildPart("SeedlingStep")->GetComponent<Phase1SeedView>();
    Step->Init(CardHelper, nullptr);
    Step->OnPhase1Clicked.Add(Step.Get(), [this] { ++Clicks; });
    RunFrames();
  }

  Ref<Phase1SeedView> Step;
  int Clicks = 0;
};

TEST(SeedlingShakeTest, TheShakeGrowsWithTheDraw) {
  struct Case {
    int Cards;
    float Duration;
    float Scale;
  };
  // Both values grow evenly from 1 to 5 cards and are clamped outside. Three cards are halfway:
  // 0.35 + 0.5 x 0.35 = 0.525, and 0.12 + 0.5 x 0.04 = 0.14.
  for (const Case& test : {Case{1, 0.12f, 0.35f}, Case{3, 0.14f, 0.525f}, Case{5, 0.16f, 0.7f}, Case{7, 0.16f, 0.7f},
                           Case{0, 0.12f, 0.35f}}) {
    EXPECT_FLOAT_EQ(Phase1SeedView::ShakeDurationFor(test.Cards), test.Duration) << test.Cards;
    EXPECT_FLOAT_EQ(Phase1SeedView::ShakeScaleFor(test.Cards), test.Scale) << test.Cards;
  }
}

TEST_F(SeedlingViewTest, TheButtonNamesThePriceAndSaysWhenItIsPressed) {
  Step->SetButtonCostText(0);
  EXPECT_EQ(Step->phase1Button->Text(), "开始育苗");
  Step->SetButtonCostText(20);
  EXPECT_EQ(Step->phase1Button->Text(), "消耗20金币");
  // Automatic play aims at this node, so it has to be the button the player presses.
  EXPECT_EQ(Step->GetAfkPhase1Target(), Ref<Node>(&Step->phase1Button->GetNode()));

  Finger::Tap(Step->phase1Button->GetNode());
  RunFrames();
  EXPECT_EQ(Clicks, 1);
  EXPECT_THAT(SoundingEffects(), Contains(SeAudio::Gameplay_ChipThrow_01));
  Step->SetInteractable(false);
  // The tap still lands on the button, but a step that is not interactable must not raise its
  // event, so the count stays at 1.
  Finger::Tap(Step->phase1Button->GetNode());
  RunFrames();
  EXPECT_EQ(Clicks, 1);
}

TEST_F(SeedlingViewTest, TheDrawIsDealtCountedOneByOneAndCleared) {
  const std::shared_ptr<Phase1Result> result = Host.ExecutePhase1();
  ASSERT_TRUE(result->Success);
  std::vector<PlantV3Data> applied;
  // Both lists are filled by the callbacks, one with the stats to display and one with the points
  // gained per card.
  std::vector<int> points;
  Task<bool> flow = Step->PlayPhase1FlowAsync(
      result, SharedHost(), {Step.Get(), [&](PlantV3Data snapshot) { applied.push_back(snapshot); }},
      {Step.Get(), [&](PlantV3Card, int gained, Vec2) { points.push_back(gained); }});
  RunFrames(3);
  // After three frames the whole draw already belongs to the target, although the counting has yet
  // to run.
  EXPECT_EQ(Step->cardTarget->Count(), int(result->DrawnCards.size()));
  RunSeconds(6);
  ASSERT_TRUE(flow.IsDone());
  EXPECT_TRUE(flow.Result());
  ASSERT_EQ(applied.size(), result->ResolvedSnapshots.size());
  // The last snapshot must equal the result, or the display would end on other stats than the run
  // holds.
  EXPECT_EQ(applied.back().Root, result->ResultData.Root);
  EXPECT_EQ(applied.back().Fruit, result->ResultData.Fruit);
  EXPECT_EQ(points.size(), result->DrawnCards.size());
  EXPECT_EQ(Step->cardTarget->Count(), 0);
}

}  // namespace
}  // namespace sprout
