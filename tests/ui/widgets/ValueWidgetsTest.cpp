/*
 * Checks widgets that show a value: filling bars, an experience bar, a stepper, binders and
 * gauges. Most tests build a node with a slider from 0 to 10 and a label, then compare two things
 * that differ during a fill: the value the widget has been given and the position its slider
 * shows. Reported changes are gathered in one list, so their order and number can be checked as
 * well.
 */
#include "support/Content.h"
#include "support/EngineTest.h"
#include "ui/widgets/values/Binders.h"
#include "ui/widgets/values/ExpSlider.h"
#include "ui/widgets/values/Gauges.h"

namespace sprout {
namespace {

using testing::ElementsAre;

class ValueWidgetsTest : public EngineTest {
 protected:
  // "@" names the node itself, which holds the slider, and "@Text" its child label. A further call
  // replaces the node that Shown reads.
  template <class T>
  Ref<T> Build(const std::string& component) {
    node = BuildNodes(R"(<Node><Slider maxValue="10"/><Label name="Text"/>)" + component + "</Node>");
    return node->GetComponent<T>();
  }
  Ref<GameSlider> BuildBar() {
    const auto bar = Build<GameSlider>(R"(<GameSlider slider="@" progressText="@Text" ShowLimit="true"/>)");
    bar->OnValueChange.Add([this](float value) { changes.push_back(value); });
    return bar;
  }
  Ref<ExpSlider> BuildExp(float exp) {
    const auto bar = Build<ExpSlider>(R"(<ExpSlider slider="@"/>)");
    // Each level takes 100 here, which keeps the sums in the tests easy to follow.
    bar->InitExpSlider(1, exp, [](int) { return 100.0f; });
    return bar;
  }
  float Shown() const { return node->GetComponent<Slider>()->Value(); }

  Ref<Node> node;
  std::vector<float> changes;
};

TEST_F(ValueWidgetsTest, AFillIsClampedIgnoresARepeatAndReportsOnceOnLanding) {
  const auto bar = BuildBar();
  bar->ToValue(10, 0.5f);
  RunSeconds(0.4);
  // A repeat of the running target is ignored. Were it taken, the new 5 seconds would keep the bar
  // from landing in the next 0.2.
  bar->ToValue(10, 5);
  EXPECT_GT(Shown(), 8);
  EXPECT_TRUE(changes.empty());
  RunSeconds(0.2);
  bar->ToValue(-5, 0.1f);
  RunSeconds(0.2);
  bar->SetProgress(0.3f);
  // One report for each landing, with -5 held at 0 and a progress of 0.3 giving 3 of 10.
  EXPECT_THAT(changes, ElementsAre(10, 0, 3));
  EXPECT_EQ(bar->ProgressText(), "3/10");
}

TEST_F(ValueWidgetsTest, AFillThatDisablingKilledCanBeAskedForAgain) {
  const auto bar = BuildBar();
  bar->ToValue(8, 0.35f);
  RunFrames(5);
  node->SetActive(false);
  node->SetActive(true);
  // Deactivating has killed the first fill short of 8, so the same target must not pass for a
  // repeat.
  bar->ToValue(8, 0.35f);
  RunSeconds(0.5);
  EXPECT_EQ(Shown(), 8);

  bar->ToValue(2, 1);
  // The slider still stands at 8, but a fill to 2 has begun, and this call must win over it.
  bar->SetValue(8);
  EXPECT_EQ(bar->Value(), 8);
}

TEST_F(ValueWidgetsTest, ExperienceIsCarriedOverAndNoGainIsLost) {
  const auto bar = BuildExp(80);
  bar->AdditionExp(150, 1);
  RunSeconds(0.2);
  EXPECT_EQ(bar->CurLevel(), 1);
  bar->AdditionExp(25, 1);
  RunSeconds(2);
  // 80 + 150 + 25 = 255: two levels are paid for and 55 is left, though the second gain came
  // during the first one's fill.
  EXPECT_EQ(bar->CurLevel(), 3);
  EXPECT_EQ(Shown(), 55);

  bar->AdditionExp(50, 1);
  RunFrames(3);
  node->SetActive(false);
  node->SetActive(true);
  bar->AdditionExp(100, 0);
  // The interrupted 50 still counts: 55 + 50 + 100 = 205, which is two more levels and 5 left.
  EXPECT_EQ(bar->CurLevel(), 5);
  EXPECT_EQ(Shown(), 5);
}

TEST_F(ValueWidgetsTest, ARestingFullBarLevelsUpAtOnce) {
  const auto bar = BuildExp(100);
  bar->OnLevelUp = [&] { bar->AdditionExp(5, 1); };
  bar->AdditionExp(10, 1);
  EXPECT_EQ(bar->CurLevel(), 2);
  // No frame has run, so this is the value aimed at: the 10, and the 5 added from within the
  // level-up callback.
  EXPECT_EQ(bar->Value(), 15);
}

TEST_F(ValueWidgetsTest, AStepperShutsOffTheButtonAtEachEnd) {
  const auto stepper = BuildNodes(R"(<Use template="parts/Stepper" max="1"/>)")->GetComponent<GameSelectorSlider>();
  const auto minus = stepper->GetNode().Find("Minus")->GetComponent<Button>();
  const auto plus = stepper->GetNode().Find("Plus")->GetComponent<Button>();
  EXPECT_FALSE(minus->IsInteractable());
  plus->Clicked.Emit();
  // Already at the maximum of 1, so this must change nothing.
  stepper->Plus();
  EXPECT_EQ(stepper->Value(), 1);
  EXPECT_TRUE(minus->IsInteractable());
  EXPECT_FALSE(plus->IsInteractable());
}

TEST_F(ValueWidgetsTest, BindersRoundAndRefuseWhatIsNoNumber) {
  Build<SliderBinder>(R"(<SliderBinder slider="@" text="@Text" isTextNotNull="true" ShowLimit="true"/>)")
      ->SetValue(3.6f);
  EXPECT_EQ(node->Find("Text")->GetComponent<Label>()->Text(), "4/10");

  const auto binder = Build<IntFieldBinder>(R"(<TextField label="@Text"/><IntFieldBinder/>)");
  binder->OnValueChange.Add([this](int value) { changes.push_back(float(value)); });
  binder->SetValue(12);
  binder->BindForm->SetText("12a");
  EXPECT_EQ(binder->Value(), 0);
  // Text that is no number sets the value to 0 without reporting it.
  EXPECT_THAT(changes, ElementsAre(12));
}

TEST_F(ValueWidgetsTest, GaugesRoundUpKeepSpareSegmentsAndFollowTheirContainer) {
  node = BuildNodes(
      R"(<HpSlider size="200,20" prefab="@Segment"><ProgressBar maskRect="@Segment"/><Image name="Segment"/></HpSlider>)");
  const auto gauge = node->GetComponent<HpSlider>();
  gauge->SetValue(44.5f);
  EXPECT_EQ(gauge->Value(), 45);
  // With ten to a segment, 45 needs five, the last only half full.
  EXPECT_EQ(gauge->ObjActiveValue(), 5);
  gauge->SetMinMax(0, 50, 70);
  EXPECT_EQ(node->GetComponentsInChildren<Image>().size(), 5u);
  // Ten segments and their template: the five not needed stay as inactive children, which the
  // search for images above leaves out.
  EXPECT_EQ(node->ChildCount(), 11);

  node->GetComponent<ProgressBar>()->Init();
  node->SetSize({300, 20});
  node->GetComponent<ProgressBar>()->SetProgress(1.3f);
  // The progress is held at 1, and the width is that of the container now, not the 200 it had at
  // Init.
  EXPECT_EQ(node->Child(0)->Size().x, 300);
}

}  // namespace

}  // namespace sprout
