/*
 * Plays cutscenes on simulated time and checks which step or page is current and when the end is
 * reported. The first group builds a page by hand: steps are added in playing order, then Start
 * initialises the page and counts its end callback in _finished. The second group opens the panel
 * through the view manager with a comic's name and works it with taps, as a player would.
 */
#include "engine/flow/Waits.h"
#include "story/cutscene/CGPlayer.h"
#include "story/cutscene/CGPlayerPanel.h"
#include "support/Finger.h"
#include "support/PanelTest.h"
#include "ui/view/UIPanel.h"

namespace sprout {
namespace {

class CGPlayerTest : public PanelTest {
 protected:
  CGPlayerTest() { _page = Node::Create("Page")->AddComponent<CGPlayer>(); }

  Ref<CGNode> AddStep(float duration, TriggerType trigger = TriggerType::Auto, Ref<BaseCGTrigger> custom = {}) {
    const Ref<CGNode> step = Node::Create("Step", _page->GetNode())->AddComponent<CGNode>();
    step->duration = duration;
    step->triggerType = trigger;
    step->customTrigger = custom;
    // The order of this list is the playing order, and CurrentNodeIndex counts along it.
    _page->CGNodes.push_back(step);
    return step;
  }

  void Start() {
    _page->Init();
    _page->StartCG([this] { ++_finished; });
  }

  Ref<CGPlayer> _page;
  int _finished = 0;
};

TEST_F(CGPlayerTest, AutoStepsEndAfterTheirDurationsOrWhenTold) {
  const Ref<CGNode> first = AddStep(1);
  const Ref<CGNode> second = AddStep(0);
  const Ref<CGNode> third = AddStep(2);
  Start();
  EXPECT_FALSE(second->GetNode().IsActiveSelf());
  RunSeconds(0.9);
  EXPECT_EQ(_page->CurrentNodeIndex(), 0);
  RunSeconds(0.2);
  EXPECT_EQ(_page->CurrentNodeIndex(), 1);
  // A duration of 0 means that the step has no end of its own: five seconds change nothing, and it
  // waits for CompleteNode.
  RunSeconds(5);
  EXPECT_EQ(_page->CurrentNodeIndex(), 1);
  second->CompleteNode();
  // The repeated call must count for nothing; if it ended the current step instead, the third one
  // would be skipped.
  second->CompleteNode();
  EXPECT_EQ(_page->CurrentNodeIndex(), 2);
  RunSeconds(1.9);
  EXPECT_EQ(_finished, 0);
  RunSeconds(0.2);
  EXPECT_EQ(_finished, 1);
  // What has been shown stays in sight.
  EXPECT_TRUE(first->GetNode().IsActiveSelf() && second->GetNode().IsActiveSelf());
}

TEST_F(CGPlayerTest, AButtonTriggerEndsItsOwnStepOnceAndIsArmedAgainOnlyForTheNext) {
  const Ref<Node> buttonNode = Node::Create("Tap", _page->GetNode());
  const Ref<Button> button = buttonNode->AddComponent<Button>();
  const Ref<ScreenClickTrigger> trigger = _page->GetNode().AddComponent<ScreenClickTrigger>();
  trigger->triggerButton = button;
  // Both Default steps share this one trigger, so it has to be armed anew for the second of them.
  _page->defaultTrigger = trigger;
  AddStep(0, TriggerType::Default);
  AddStep(0, TriggerType::Auto);
  AddStep(0, TriggerType::Default);
  Start();
  EXPECT_TRUE(buttonNode->IsActiveSelf());
  button->Clicked.Emit();
  // The second click falls into the Auto step, which waits to be told. The trigger is no longer
  // armed, so the index stays at 1 and the button is hidden.
  button->Clicked.Emit();
  EXPECT_EQ(_page->CurrentNodeIndex(), 1);
  EXPECT_FALSE(buttonNode->IsActiveSelf());
  _page->CGNodes[1]->CompleteNode();
  EXPECT_TRUE(buttonNode->IsActiveSelf());
  button->Clicked.Emit();
  EXPECT_EQ(_finished, 1);
}

TEST_F(CGPlayerTest, AWaitLeftEarlyDoesNotEndTheNextStep) {
  const Ref<WaitForSecondsTrigger> wait = _page->GetNode().AddComponent<WaitForSecondsTrigger>();
  const Ref<CGNode> first = AddStep(0, TriggerType::Custom, wait);
  AddStep(0, TriggerType::Auto);
  Start();
  RunSeconds(1);
  first->CompleteNode();
  // Time for the abandoned wait to run out. If it still reported, the second step would end and
  // _finished would become 1.
  RunSeconds(3);
  EXPECT_EQ(_page->CurrentNodeIndex(), 1);
  EXPECT_EQ(_finished, 0);
}

TEST_F(CGPlayerTest, AStepWithoutItsTriggerSaysSoAndWaits) {
  ExpectError("触发器不能为空");
  // The duration of 1 does not stand in for the missing trigger: after three seconds the step is
  // still the current one.
  AddStep(1, TriggerType::Custom);
  Start();
  RunSeconds(3);
  EXPECT_EQ(_page->CurrentNodeIndex(), 0);
}

class CGPlayerPanelTest : public PanelTest {
 protected:
  static Ref<CGPlayerPanel> Panel() { return Views().GetView(UIPanel::CGPlayerPanel)->GetComponent<CGPlayerPanel>(); }
  static int PagesOnScreen() { return int(NodeOf(UIPanel::CGPlayerPanel, "Pages").ChildCount()); }
};

TEST_F(CGPlayerPanelTest, TheOpeningComicPlaysItsPagesInOrderAndAWaitingOpenerResumes) {
  bool resumed = false;
  Views().OpenView(UIPanel::CGPlayerPanel, SW_ViewData(std::string("StartCG")));
  // The flag is passed as a parameter because parameters are copied into the coroutine's frame. A
  // capture would live in the temporary lambda, which is gone when the coroutine resumes.
  [](bool* resumed) -> Task<> {
    co_await WaitUntil([] { return !UIManager::Instance()->IsOpenedView(UIPanel::CGPlayerPanel); });
    *resumed = true;
  }(&resumed);
  ASSERT_GE(Panel()->PagePaths().size(), 4u);
  EXPECT_TRUE(std::ranges::is_sorted(Panel()->PagePaths()));
  // The first page comes between 1.4 and 1.6 seconds after opening, not with the panel itself.
  RunSeconds(1.4);
  EXPECT_EQ(PagesOnScreen(), 0);
  RunSeconds(0.2);
  EXPECT_EQ(PagesOnScreen(), 1);
  // One tap a second, with a bound so that a cutscene that never ends fails the test and does not
  // hang it.
  for (int tap = 0; tap < 40 && !resumed; ++tap) {
    RunSeconds(1);
    Finger::Tap({540, 960});
  }
  EXPECT_TRUE(resumed);
  EXPECT_EQ(Panel() ? Panel()->CurrentPage() : 4, 4);
}

TEST_F(CGPlayerPanelTest, SkippingClosesAtOnceAndAStartNotYetComeNeverComes) {
  Views().OpenView(UIPanel::CGPlayerPanel, SW_ViewData(std::string("StartCG")));
  RunSeconds(2);
  EXPECT_EQ(PagesOnScreen(), 1);
  Finger::Tap(NodeOf(UIPanel::CGPlayerPanel, "Skip"));
  EXPECT_FALSE(Views().IsOpenedView(UIPanel::CGPlayerPanel));
  RunSeconds(1);

  Views().OpenView(UIPanel::CGPlayerPanel, SW_ViewData(std::string("StartCG")));
  // Closed well before the first page is due. The two seconds that follow run past that moment, so
  // a start still pending would show its page.
  RunSeconds(0.5);
  Views().CloseView(UIPanel::CGPlayerPanel);
  RunSeconds(2);
  // The view may be gone or kept after closing; either will do as long as it holds no page.
  EXPECT_FALSE(Views().GetView(UIPanel::CGPlayerPanel) && PagesOnScreen() > 0);
}

TEST_F(CGPlayerPanelTest, ACutsceneWithoutPagesWaitsForTheSkipButton) {
  ExpectWarning("没有页面");
  Views().OpenView(UIPanel::CGPlayerPanel, SW_ViewData(std::string("NoSuchComic")));
  RunSeconds(3);
  EXPECT_TRUE(Views().IsOpenedView(UIPanel::CGPlayerPanel));
  Finger::Tap(NodeOf(UIPanel::CGPlayerPanel, "Skip"));
  EXPECT_FALSE(Views().IsOpenedView(UIPanel::CGPlayerPanel));
}

}  // namespace
}  // namespace sprout
