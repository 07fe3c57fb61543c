/*
 * Drives the pass bar built from the PassBar template and checks what it shows: the time fill, the
 * buttons, the frame number, the floating texts and the sounds. The fixture gives the bar two
 * getters over its own remaining and total, so a test changes those fields and then calls Refresh
 * or runs frames to make the bar read them. Floating texts come in over the game event bus and are
 * kept as strings for the matchers. An animated pass is a Task that moves on as frames run, so its
 * length can be measured in frame time.
 */
#include "cultivation/protocols/PlantV3ProtocolPassController.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "support/Content.h"
#include "support/PanelTest.h"
#include "support/Sounds.h"
#include "ui/motion/ObjectShake.h"
#include "ui/panels/floating/TextHudData.h"
#include "ui/widgets/buttons/QButton.h"

namespace sprout {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class PlantV3ProtocolPassControllerTest : public PanelTest {
 protected:
  // The in-class initializers have already built root and found bar when this body runs. The
  // getters capture the fixture, so a later change to either field reaches the bar without another
  // Init.
  PlantV3ProtocolPassControllerTest() {
    bar->Init([this] { return remaining; }, [this] { return total; });
    Bus().BindEvent(GameEventCode::ShowTextHud, {bar.GetObject(), [this](const EventArg& arg) {
                                                   const auto text = arg.GetValue<TextHudData>(0);
                                                   // Both parts go into one string with a bar between
                                                   // them, so a matcher can tell the main text from the
                                                   // subtext: "+3|底分" is the text +3 over the subtext
                                                   // 底分.
                                                   huds.push_back(text.Text + "|" + text.SubText);
                                                 }});
  }

  Node& Find(std::string_view name) const { return *root->FindDescendant(name); }
  // Asks about the whole chain of parents, so a button under a hidden parent counts as hidden too.
  bool Shows(std::string_view name) const { return Find(name).IsActiveInHierarchy(); }
  float Fill() const { return Find("Filed").GetComponent<Image>()->FillAmount(); }
  std::string FrameNumber() const { return Find("Number").GetComponent<Label>()->Text(); }
  std::string Status() const { return Find("Tip").GetComponent<Label>()->Text(); }

  // The steps are running totals, not changes, and there must be at least one, since front and
  // back are read. Each neighbouring pair makes one segment: {3, 2, 2.4} gives 3 to 2 with delta
  // -1, then 2 to 2.4 with delta 0.4.
  static PlantV3ProtocolAutoSkipPresentation Pass(int level, std::vector<float> steps, float roll, int rootPoints) {
    PlantV3ProtocolAutoSkipPresentation pass{.ProtocolLevel = level,
                                             .StartTotalMultiplier = steps.front(),
                                             .FinalTotalMultiplier = steps.back(),
                                             .Roll01 = roll,
                                             .RootRewardPoints = rootPoints};
    for (size_t index = 1; index < steps.size(); ++index) {
      const float delta = steps[index] - steps[index - 1];
      // The shake grade comes from the size of the change, so a fall of 1 is graded like a rise of
      // 1.
      pass.Segments.push_back({steps[index - 1], steps[index], delta,
                               PlantV3ProtocolAutoSkipPresentationBuilder::ResolveShakeGrade(std::abs(delta))});
    }
    return pass;
  }

  // How long the task took, to the frame.
  static double RunUntilDone(const Task<>& task, double limit = 10) {
    double elapsed = 0;
    // The limit keeps a pass that never ends from hanging the run; the caller then gets about 10
    // seconds back and its upper bound fails.
    while (!task.IsDone() && elapsed < limit) {
      RunFrames();
      elapsed += FrameSeconds;
    }
    return elapsed;
  }

  // Must stay declared before bar, which is looked up in this tree while the members are
  // initialized in order.
  const Ref<Node> root =
      BuildNodes(R"(<Canvas name="Ui"><Use template="parts/protocols/PassBar" name="Bar"/></Canvas>)");
  const Ref<PlantV3ProtocolPassController> bar = root->GetComponentInChildren<PlantV3ProtocolPassController>();
  float remaining = 0;
  float total = 0;
  std::vector<std::string> huds;
};

TEST_F(PlantV3ProtocolPassControllerTest, TheFillIsTheShareOfTimeLeftAndEmptyWithoutATotal) {
  struct Case {
    float Total, Remaining;
    bool Active;
    float Fill;
  };
  // A zero or negative total gives an empty fill instead of a division, an inactive bar is empty
  // whatever time is left, and the share is held between 0 and 1: 20 of 10 fills to 1, -3 of 10 to
  // 0.
  for (const Case& c : {Case{0, 5, true, 0}, Case{10, 5, true, 0.5f}, Case{10, 5, false, 0}, Case{10, 20, true, 1},
                        Case{10, -3, true, 0}, Case{-4, 5, true, 0}}) {
    total = c.Total;
    remaining = c.Remaining;
    bar->Refresh(true, c.Active, true);
    EXPECT_FLOAT_EQ(Fill(), c.Fill) << c.Total << " " << c.Remaining << " " << c.Active;
  }
}

TEST_F(PlantV3ProtocolPassControllerTest, RunningOutOfTimeIsToldOnceAndARefreshWithTimeWatchesAgain) {
  int expired = 0;
  bar->OnActiveTimeExpired.Add(bar.GetObject(), [&] { ++expired; });
  total = 60;
  remaining = 30;
  bar->Refresh(true, true, true);
  EXPECT_TRUE(Shows("Pass") && !Shows("Activate") && !Shows("GoOn"));
  RunFrames(2);
  remaining = 15;
  // No Refresh here: the bar reads the getters itself as frames run, and 15 of 60 is 0.25.
  RunFrames();
  EXPECT_FLOAT_EQ(Fill(), 0.25f);

  remaining = 0;
  // Several frames at zero must still raise a single event.
  RunFrames(3);
  EXPECT_EQ(expired, 1);
  // Time that returns without a Refresh goes unseen; a bar still watching would show 0.5.
  remaining = 30;
  RunFrames(3);
  EXPECT_FLOAT_EQ(Fill(), 0) << "the watch has stopped";

  bar->Refresh(true, true, true);
  remaining = 0;
  RunFrames(2);
  EXPECT_EQ(expired, 2);
}

TEST_F(PlantV3ProtocolPassControllerTest, TheDailyFreeGrantCentresItsWordsWithoutTheAdIcon) {
  const Ref<QButton> activate = Find("Activate").GetComponent<QButton>();
  const Node& text = *Find("Activate").FindDescendant("Text");
  // The arguments that vary in this test are the third, which makes the button pressable, and the
  // fourth, which marks the free grant. This first layout is the reference for the two that
  // follow.
  bar->Refresh(true, false, true, false);
  const Vec2 withIcon = text.AnchoredPosition();
  EXPECT_TRUE(Shows("AD"));
  EXPECT_EQ(activate->GetText(), "简易模式");
  EXPECT_GT(withIcon.x, 10);

  bar->Refresh(true, false, true, true);
  EXPECT_FALSE(Shows("AD"));
  EXPECT_EQ(activate->GetText(), "免费激活");
  EXPECT_EQ(text.AnchoredPosition(), Vec2(0, withIcon.y));

  // Going back from the free grant must restore the exact offset, so the centring may not
  // overwrite the position it started from.
  bar->Refresh(true, false, false, false);
  EXPECT_EQ(text.AnchoredPosition(), withIcon);
  EXPECT_FALSE(activate->IsInteractable());
}

TEST_F(PlantV3ProtocolPassControllerTest, APassClimbsSegmentBySegmentAndEndsOnTheTotalMultiplier) {
  std::vector<int> rootShown;
  std::vector<float> applied;
  bar->OnAutoSkipSegmentApplied.Add(
      bar.GetObject(), [&](PlantV3ProtocolPassSegment segment) { applied.push_back(segment.AfterMultiplier); });
  bar->Refresh(true, true, true);
  const Task<> pass = bar->ShowAutoSkipMultiplierAsync(Pass(0, {1, 2.5f}, 0.55f, 3),
                                                       Callback<int>([&](int points) { rootShown.push_back(points); }));
  // Checked before any frame has run: starting the pass swaps the buttons for the frame at once.
  EXPECT_TRUE(Shows("Frame") && !Shows("Pass") && !Shows("Activate"));
  const double seconds = RunUntilDone(pass);
  // The frame's entrance, one segment of the whole two seconds, and 0.7 s of closing.
  EXPECT_GT(seconds, 2.7);
  EXPECT_LT(seconds, 3.1);
  EXPECT_EQ(FrameNumber(), PlantV3ProtocolPassController::FormatMultiplierDisplay(2.5f));
  EXPECT_EQ(Status(), "培育完成");
  EXPECT_THAT(applied, ElementsAre(2.5f));
  EXPECT_THAT(rootShown, ElementsAre(3));
  EXPECT_THAT(huds, Contains(testing::HasSubstr("|倍率")));
  EXPECT_THAT(huds, Contains("+3|底分"));
  EXPECT_THAT(SoundingEffects(), Contains(SeAudio::Gameplay_CommonWin));
}

TEST_F(PlantV3ProtocolPassControllerTest, ALosingRollWithoutRootPointsFailsQuietly) {
  bool rootShown = false;
  // The total falls to 2 and recovers to 2.4, so the pass has a segment in each direction and ends
  // below its start of 3.
  const Task<> pass =
      bar->ShowAutoSkipMultiplierAsync(Pass(0, {3, 2, 2.4f}, 0.54f, 0), Callback<int>([&](int) { rootShown = true; }));
  RunUntilDone(pass);
  EXPECT_EQ(FrameNumber(), PlantV3ProtocolPassController::FormatMultiplierDisplay(2.4f));
  // With zero root points neither the callback nor the 底分 text may appear.
  EXPECT_FALSE(rootShown);
  EXPECT_THAT(huds, Not(Contains(testing::HasSubstr("底分"))));
  EXPECT_THAT(huds, Contains(testing::StartsWith("倍率调整|")));
  EXPECT_THAT(SoundingEffects(), Contains(SeAudio::Gameplay_CommonFail));
}

TEST_F(PlantV3ProtocolPassControllerTest, TheScreenShakesInsteadOfTheBarWhenItListens) {
  std::vector<std::pair<float, float>> shakes;
  // Having a listener is what moves the shake from the bar to the screen, so this must be bound
  // before the pass starts.
  bar->OnAutoSkipShakeRequested.Add(bar.GetObject(),
                                    [&](float seconds, float scale) { shakes.emplace_back(seconds, scale); });
  // Level 10 has 3.5 s for all its segments together; the five below get 3.5 / 5 = 0.7 s each.
  EXPECT_FLOAT_EQ(bar->ResolveTotalDuration(10), 3.5f);
  const Task<> pass = bar->ShowAutoSkipMultiplierAsync(Pass(10, {1, 1.5f, 2.5f, 4, 6, 9}, 1, 0), {});
  RunSeconds(1);
  const Ref<ObjectShake> frameShake = Find("Frame").GetComponent<ObjectShake>();
  EXPECT_TRUE(frameShake && !frameShake->IsShaking()) << "the bar itself stays still";
  // RunUntilDone counts just its own frames, so the second already run is added back.
  const double seconds = 1 + RunUntilDone(pass);
  // Five segments of 0.7 s, then the closing.
  EXPECT_GT(seconds, 4.2);
  EXPECT_LT(seconds, 4.6);
  EXPECT_EQ(FrameNumber(), PlantV3ProtocolPassController::FormatMultiplierDisplay(9));
  ASSERT_FALSE(shakes.empty());
  EXPECT_EQ(shakes.back(), std::make_pair(0.25f, 1.25f)) << "the final shake, at the strongest roll";
  // The steady shake gives a small jolt every 0.18 s for 3.5 s, besides one for each segment.
  const auto small = std::ranges::count(shakes, std::make_pair(0.1f, 0.3f));
  // 3.5 / 0.18 is about 19.4, hence the floor of 19. The pairs are compared exactly, so shakes of
  // another length or scale are not counted.
  EXPECT_GE(small, 19);
  EXPECT_LE(small, 22);
}

TEST_F(PlantV3ProtocolPassControllerTest, APassWithoutSegmentsShowsItsTotalAtOnce) {
  const Task<> plain = bar->ShowAutoSkipMultiplierAsync(std::nullopt, {});
  RunUntilDone(plain);
  EXPECT_EQ(FrameNumber(), PlantV3ProtocolPassController::FormatMultiplierDisplay(0));

  // A presentation with a total but no segments has nothing to climb: it goes straight to 4.25 and
  // takes under a second.
  PlantV3ProtocolAutoSkipPresentation flat;
  flat.FinalTotalMultiplier = 4.25f;
  const Task<> shown = bar->ShowAutoSkipMultiplierAsync(flat, {});
  const double seconds = RunUntilDone(shown);
  EXPECT_EQ(FrameNumber(), PlantV3ProtocolPassController::FormatMultiplierDisplay(4.25f));
  EXPECT_EQ(Status(), "培育完成");
  EXPECT_LT(seconds, 1);
}

TEST_F(PlantV3ProtocolPassControllerTest, ItsButtonsRaiseTheirEventsUntilTheBarIsGone) {
  std::string pressed;
  bar->OnAdClicked.Add(bar.GetObject(), [&] { pressed += "ad "; });
  bar->OnPassClicked.Add(bar.GetObject(), [&] { pressed += "pass "; });
  bar->Refresh(true, false, true);
  Find("Activate").GetComponent<QButton>()->Clicked.Emit();
  bar->Refresh(true, true, true);
  Find("Pass").GetComponent<QButton>()->Clicked.Emit();
  EXPECT_EQ(pressed, "ad pass ");
  EXPECT_THAT(SoundingEffects(), Contains(SeAudio::Gameplay_MechBtn_02));

  // The button is held before the bar is destroyed, so that its listeners can still be checked
  // afterwards.
  const Ref<QButton> pass = Find("Pass").GetComponent<QButton>();
  bar->DestroyNow();
  EXPECT_FALSE(pass->Clicked.HasListeners());
}

}  // namespace
}  // namespace sprout
