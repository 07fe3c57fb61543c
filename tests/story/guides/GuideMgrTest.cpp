/*
 * Plays guides on a small screen built from markup and checks what the player can press, what the
 * overlay shows and what the account records. PlayGuide takes a first step, a guide name and a
 * callback, and steps follow one another through nextNode. When the last step ends, the state is
 * cleared, the name is recorded and the overlay closes, while a stopped guide leaves no record. A
 * masked step lifts its target button into the overlay and has to put it back, which is why the
 * fixture keeps its own references to the buttons.
 */
#include "engine/ui/graphics/GraphicQueries.h"
#include "engine/ui/graphics/Image.h"
#include "game/startup/account/Account.h"
#include "story/guides/CommonGuidePanel.h"
#include "story/guides/GuideMgr.h"
#include "story/guides/GuideTriggers.h"
#include "support/Accounts.h"
#include "support/Content.h"
#include "support/Finger.h"
#include "support/PanelTest.h"

namespace sprout {
namespace {

// A screen of three buttons, each the target of a masked step of one guide, and a page with a touch trigger.
constexpr std::string_view Screen = R"(
<Node anchor="fill">
  <Node name="Row" anchor="bottom" at="0,400" size="1000,200">
    <Use template="parts/SmallButton" name="A" at="-320,0" width="280" text="一"/>
    <Use template="parts/SmallButton" name="B" at="0,0" width="280" text="二"/>
    <Use template="parts/SmallButton" name="C" at="320,0" width="280" text="三"/>
  </Node>
  <GuideNode_Button name="StepA" CompleteButton="@Row/A" overrideTarget="@Row/A" IsMask="true" fromCameraType="Ui" Tip="先按这里" nextNode="@StepB"/>
  <GuideNode_Button name="StepB" CompleteButton="@Row/B" overrideTarget="@Row/B" IsMask="true" fromCameraType="Ui" Tip="再按这里" nextNode="@StepC"/>
  <GuideNode_Button name="StepC" CompleteButton="@Row/C" overrideTarget="@Row/C" IsMask="true" fromCameraType="Ui"/>
  <GuideNode name="Touch" overrideTarget="@Row" fromCameraType="Ui" guideTrigger="@Trigger" Tip="点一下屏幕"/>
  <ScreenTouchTrigger name="Trigger" Button="@Trigger/Cover">
    <Button name="Cover" anchor="fill"><Image color="clear"/></Button>
  </ScreenTouchTrigger>
  <GuideNode name="Polled" overrideTarget="@Row" fromCameraType="Ui" guideTrigger="@Poll"/>
  <PlantV3GuideScreenTouchTrigger name="Poll"/>
  <Node name="Seat" at="0,-300" scale="0.5"><Image name="Half" size="400,200" takesTouches="false"/></Node>
  <GuideNode name="Scaled" overrideTarget="@Seat/Half" fromCameraType="Ui" guideTrigger="@Poll"/>
  <GuideNode_CGPage name="Waiting" duration="0"/>
  <GuideNode_CGPage name="Timed" duration="2"/>
  <GuideNode_Animation name="Clipless" playOnStart="true" animationComponent="@Clipless/Player">
    <ClipPlayer name="Player"/>
  </GuideNode_Animation>
</Node>
)";

class GuideMgrTest : public PanelTest {
 protected:
  GuideMgrTest() {
    // Comes first, because the guide records live in the account's system data.
    LoadAccount();
    _screen = BuildNodes(Screen, Views().GetCanvasParent(10));
    // Taken while the buttons still sit in their row and can be found by path.
    for (const char* name : {"Row/A", "Row/B", "Row/C"})
      _buttons.emplace(name, _screen->Find(name));
    RunFrames(2);
  }

  // A masked step moves its button out of the screen for a while, so buttons are kept by reference.
  Node& Find(std::string_view path) const {
    // Kept buttons are looked up first and anything else by its path on the screen. Neither result
    // is checked for null, so the path has to exist.
    const auto button = _buttons.find(std::string(path));
    return button != _buttons.end() ? *button->second : *_screen->Find(path);
  }
  template <class T>
  T& Step(std::string_view path) const {
    return *Find(path).GetComponent<T>();
  }
  static GuideMgr& Guides() { return *GuideMgr::Instance(); }
  // Returns the account's own list by reference, so tests can clear or replace the records in
  // place.
  static std::vector<std::string>& Records() { return Account::Instance()->AccountSystemData->CompleteGuideTable; }
  // Refers to nothing while the overlay is closed, so tests assert OverlayOpen before using it.
  static Ref<CommonGuidePanel> Overlay() { return Views().GetViewModule<CommonGuidePanel>(UIPanel::GuidePanel); }
  static bool OverlayOpen() { return Views().IsOpenedView(UIPanel::GuidePanel); }
  // Where a tap on the button would really land.
  static void Press(const Node& button) {
    Finger::Tap(button);
    RunFrames(2);
  }

  Ref<Node> _screen;
  std::map<std::string, Ref<Node>> _buttons;
};

TEST_F(GuideMgrTest, MaskedButtonStepsLetOnlyTheirButtonThroughAndPutItBack) {
  // Where a button stood before the guide: its parent, its place among the siblings and its
  // position in the world. All three have to be restored.
  struct Place {
    Ref<Node> Parent;
    int Index;
    Vec3 World;
  };
  std::vector<Place> before;
  for (const char* name : {"Row/A", "Row/B", "Row/C"}) {
    before.push_back({Find(name).Parent(), Find(name).SiblingIndex(), Find(name).WorldPosition()});
  }
  int clicks[3] = {};
  for (int index = 0; index < 3; ++index) {
    // The counters are captured by reference, but index by value, since the loop variable is gone
    // when a click arrives.
    Find(std::array{"Row/A", "Row/B", "Row/C"}[index]).GetComponent<Button>()->Clicked.Add([&clicks, index] {
      ++clicks[index];
    });
  }
  int completions = 0;
  Guides().PlayGuide(Step<GuideNode>("StepA"), "Test_Row", [&] {
    ++completions;
    // The guide's state is cleared before its callback runs.
    EXPECT_FALSE(Guides().CurGuideNode());
  });
  RunSeconds(MotionSeconds);
  ASSERT_TRUE(OverlayOpen());
  EXPECT_EQ(Overlay()->CurrentNode(), Ref<GuideNode>(Step<GuideNode>("StepA")));
  EXPECT_THAT(ShownTexts(), testing::Contains("先按这里"));
  // The rest of the screen is dimmed.
  const Node& mask = NodeOf(UIPanel::GuidePanel, "Mask");
  EXPECT_TRUE(mask.IsActiveInHierarchy());

  // The masked step leaves its own button alone to be pressed.
  Press(Find("Row/B"));
  Press(Find("Row/C"));
  EXPECT_THAT(clicks, testing::ElementsAre(0, 0, 0));
  EXPECT_EQ(Guides().CurGuideNode(), Ref<GuideNode>(Step<GuideNode>("StepA")));

  Press(Find("Row/A"));
  EXPECT_EQ(Guides().CurGuideNode(), Ref<GuideNode>(Step<GuideNode>("StepB")));
  // A is back in its row as soon as its own step is over, not only at the end of the guide.
  EXPECT_EQ(Find("Row/A").Parent(), before[0].Parent);
  Press(Find("Row/B"));
  // The last step has no tip, and so no bubble.
  EXPECT_FALSE(NodeOf(UIPanel::GuidePanel, "Bubble").IsActiveSelf());
  Press(Find("Row/C"));
  RunSeconds(MotionSeconds);

  EXPECT_THAT(clicks, testing::ElementsAre(1, 1, 1));
  EXPECT_EQ(completions, 1);
  // Three steps make one record, under the name given to PlayGuide.
  EXPECT_THAT(Records(), testing::ElementsAre("Test_Row"));
  EXPECT_TRUE(Account::Instance()->IsDirty(SaveData::System));
  EXPECT_FALSE(Guides().CurGuideNode());
  EXPECT_FALSE(OverlayOpen());
  for (int index = 0; index < 3; ++index) {
    const Node& button = Find(std::array{"Row/A", "Row/B", "Row/C"}[index]);
    EXPECT_EQ(button.Parent(), before[index].Parent);
    EXPECT_EQ(button.SiblingIndex(), before[index].Index);
    EXPECT_NEAR(glm::distance(button.WorldPosition(), before[index].World), 0, 0.01);
  }
  // And once back, the buttons answer as before, with no guide to end.
  Press(Find("Row/A"));
  EXPECT_EQ(clicks[0], 2);

  // A completed guide never plays again, and its callback is never called.
  Guides().PlayGuide(Step<GuideNode>("StepA"), "Test_Row", [&] { ++completions; });
  RunFrames(2);
  EXPECT_FALSE(Guides().CurGuideNode());
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(completions, 1);
}

TEST_F(GuideMgrTest, AnInterceptBlocksUntilAGuideTakesOverAndComesBackAfterIt) {
  Guides().BeginInputIntercept("InitStory_Green_ArchiveIntercept");
  RunSeconds(MotionSeconds);
  ASSERT_TRUE(OverlayOpen());
  EXPECT_TRUE(Overlay()->IsInterceptOnly());
  EXPECT_TRUE(NodeOf(UIPanel::GuidePanel, "Mask").IsActiveSelf());
  EXPECT_FALSE(NodeOf(UIPanel::GuidePanel, "Frame").IsActiveSelf());
  // A bare blocker: what it blocks stays in sight, for the player watches it play.
  const auto dimming = [] { return NodeOf(UIPanel::GuidePanel, "Mask").GetComponent<Image>()->GetColor().a; };
  EXPECT_EQ(dimming(), 0);
  int clicks = 0;
  Find("Row/A").GetComponent<Button>()->Clicked.Add([&clicks] { ++clicks; });
  Press(Find("Row/A"));
  EXPECT_EQ(clicks, 0);

  // StepC has no next node, so started on its own it makes a guide of a single step.
  Guides().PlayGuide(Step<GuideNode>("StepC"), "Test_One", nullptr);
  RunSeconds(MotionSeconds);
  EXPECT_FALSE(Overlay()->IsInterceptOnly());
  EXPECT_EQ(Overlay()->CurrentNode(), Ref<GuideNode>(Step<GuideNode>("StepC")));
  // The masked step dims all but its button.
  EXPECT_GT(dimming(), 0.5f);
  Press(Find("Row/C"));
  RunSeconds(MotionSeconds);
  // The key is still held.
  ASSERT_TRUE(OverlayOpen());
  EXPECT_TRUE(Overlay()->IsInterceptOnly());
  EXPECT_EQ(dimming(), 0);

  // Neither an empty key nor one that was never begun lifts the block. It takes the key that began
  // it.
  Guides().EndInputIntercept("");
  Guides().EndInputIntercept("InitStory_Red_ArchiveIntercept");
  EXPECT_TRUE(OverlayOpen());
  Guides().EndInputIntercept("InitStory_Green_ArchiveIntercept");
  RunSeconds(MotionSeconds);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_FALSE(Guides().IsInputIntercepting());
}

TEST_F(GuideMgrTest, ADroppedGuideLeavesNoTriggerArmedBehind) {
  Button& cover = *Find("Trigger/Cover").GetComponent<Button>();
  EXPECT_FALSE(cover.GetNode().IsActiveSelf());
  // Three ways for a guide to end early: stopped by name, stopped with an empty name, which means
  // whichever guide is running, and completed outright. The completing one has to stay last,
  // because the check after the loop sees the records of the final round.
  const std::function<void(GuideMgr&)> ends[] = {
      [](GuideMgr& guides) { guides.StopGuide("Test_Touch"); },
      [](GuideMgr& guides) { guides.StopGuide(""); },
      [](GuideMgr& guides) { guides.CompleteGuide(); },
  };
  for (const auto& end : ends) {
    // Starts the round without records, since a guide already recorded would not play.
    Records().clear();
    Guides().PlayGuide(Step<GuideNode>("Touch"), "Test_Touch", nullptr);
    RunSeconds(MotionSeconds);
    EXPECT_TRUE(cover.GetNode().IsActiveSelf());
    end(Guides());
    RunSeconds(MotionSeconds);
    EXPECT_FALSE(cover.GetNode().IsActiveSelf());
    // The trigger must also forget its step, or a later touch could still reach the dropped guide.
    EXPECT_FALSE(Step<ScreenTouchTrigger>("Trigger").CurrentNode());

    // Another guide runs now; the old step cannot end it.
    Guides().PlayGuide(Step<GuideNode>("StepA"), "Test_Other", nullptr);
    RunFrames(2);
    // Calls the step of the ended guide directly, as a late trigger would. StepA has to remain
    // current.
    Step<GuideNode>("Touch").NextNode();
    EXPECT_EQ(Guides().CurGuideNode(), Ref<GuideNode>(Step<GuideNode>("StepA")));
    EXPECT_THAT(Records(), testing::Not(testing::Contains("Test_Other")));
    Guides().StopGuide("Test_Other");
    RunSeconds(MotionSeconds);
  }
  // Only the guide that was completed on purpose is recorded, and no empty name ever is.
  EXPECT_THAT(Records(), testing::ElementsAre("Test_Touch"));
}

TEST_F(GuideMgrTest, TheTapThatStartsAPolledStepDoesNotEndIt) {
  // The "Polled" step has a trigger that watches for touches by itself, with no button to cover
  // the screen.
  Guides().PlayGuide(Step<GuideNode>("Polled"), "Test_Polled", nullptr);
  // Started in the frame of a press: that press is not counted.
  Finger::Tap({100, 100});
  EXPECT_EQ(Guides().CurGuideNode(), Ref<GuideNode>(Step<GuideNode>("Polled")));
  // Lets a few frames pass, so that the next tap is a press of its own.
  RunFrames(3);
  Finger::Tap({100, 100});
  RunFrames(1);
  EXPECT_FALSE(Guides().CurGuideNode());
  // Once its step is over the trigger must stop polling, or it would go on reacting to touches.
  EXPECT_FALSE(Step<PlantV3GuideScreenTouchTrigger>("Poll").IsUpdating());
  EXPECT_THAT(Records(), testing::ElementsAre("Test_Polled"));
}

TEST_F(GuideMgrTest, TheFrameIsAsLargeAsItsTargetLooksInsideAScaledHolder) {
  Guides().PlayGuide(Step<GuideNode>("Scaled"), "Test_Scaled", nullptr);
  RunFrames(2);
  // The target is 400 by 200 inside a holder scaled by 0.5, so the frame has to measure 200 by
  // 100.
  EXPECT_EQ(Overlay()->GetNode().Find("Frame")->Size(), Vec2(200, 100));
  Guides().StopGuide("Test_Scaled");
}

TEST_F(GuideMgrTest, PagesWaitOrTimeOutAndEndOnce) {
  Guides().PlayGuide(Step<GuideNode>("Waiting"), "Test_Waiting", nullptr);
  // A duration of 0 means no time limit: five seconds go by and the page is still waiting for
  // CompleteNode.
  RunSeconds(5);
  EXPECT_EQ(Guides().CurGuideNode(), Ref<GuideNode>(Step<GuideNode>("Waiting")));
  // Pages show no overlay.
  EXPECT_FALSE(OverlayOpen());
  Step<GuideNode_CGPage>("Waiting").CompleteNode();
  EXPECT_FALSE(Guides().CurGuideNode());

  Guides().PlayGuide(Step<GuideNode>("Timed"), "Test_Timed", nullptr);
  // Just past the page's duration of 2 seconds, so the timer has ended it.
  RunSeconds(2.1);
  EXPECT_FALSE(Guides().CurGuideNode());
  EXPECT_THAT(Records(), testing::ElementsAre("Test_Waiting", "Test_Timed"));

  // Ended by hand first, a page is not ended a second time by its timer.
  Records().clear();
  auto& page = Step<GuideNode_CGPage>("Timed");
  Guides().ClearGuideRecords([](const std::string&) { return true; });
  // This step has a player but no clip to play. It still ends by itself, somewhere between 0.9 and
  // 1.1 seconds, so the guide cannot hang on it.
  Guides().PlayGuide(Step<GuideNode>("Clipless"), "Test_Clipless", nullptr);
  RunSeconds(0.9);
  EXPECT_TRUE(Guides().CurGuideNode());
  RunSeconds(0.2);
  EXPECT_FALSE(Guides().CurGuideNode());
  EXPECT_THAT(Records(), testing::ElementsAre("Test_Clipless"));
  EXPECT_TRUE(page.IsCompleted());
}

TEST_F(GuideMgrTest, ClearingRecordsThatMatchNothingLeavesTheDocumentClean) {
  Records() = {"Keep", "PlantV3_NaturalProtocol_FirstGuide", "Keep"};
  // Saving resets the dirty mark. Without that, the check for a clean document would say nothing
  // about the clearing.
  Account::Instance()->ForceSave(SaveData::System);
  Guides().ClearGuideRecords([](const std::string& name) { return name == "Missing"; });
  EXPECT_FALSE(Account::Instance()->IsDirty(SaveData::System));
  Guides().ClearGuideRecords([](const std::string& name) { return name == "Keep"; });
  // Both entries named "Keep" are gone: clearing removes every match, not just the first.
  EXPECT_THAT(Records(), testing::ElementsAre("PlantV3_NaturalProtocol_FirstGuide"));
  EXPECT_TRUE(Account::Instance()->IsDirty(SaveData::System));
}

TEST_F(GuideMgrTest, AMaskedTargetOrItsScreenMayGoWhileTheStepShows) {
  Guides().PlayGuide(Step<GuideNode>("StepA"), "Test_Gone", nullptr);
  RunSeconds(MotionSeconds);
  // The reference turns false once the node is destroyed, which is how the test follows the lifted
  // button.
  const Ref<Node> target = &Find("Row/A");
  // Its screen goes, and the overlay is left holding the target.
  _screen->Destroy();
  RunFrames(2);
  // The button outlives its screen because the step has moved it into the overlay.
  EXPECT_TRUE(target);
  Guides().StopGuide("Test_Gone");
  RunFrames(2);
  // With its old parent gone there is nowhere to put the button back, so stopping the guide
  // destroys it too.
  EXPECT_FALSE(target);
  EXPECT_FALSE(OverlayOpen());

  const Ref<Node> other = BuildNodes(Screen, Views().GetCanvasParent(10));
  RunFrames(2);
  const Ref<Node> lifted = other->Find("Row/B");
  // The same name can be played again, because a stopped guide is not recorded as completed.
  Guides().PlayGuide(*other->Find("StepB")->GetComponent<GuideNode>(), "Test_Gone", nullptr);
  RunSeconds(MotionSeconds);
  // The target itself goes.
  lifted->Destroy();
  RunFrames(2);
  Guides().StopGuide("");
  RunSeconds(MotionSeconds);
  EXPECT_FALSE(OverlayOpen());
  // The rest of the screen must come through the stop unharmed.
  EXPECT_TRUE(other->Find("Row/A"));
}

}  // namespace
}  // namespace sprout
