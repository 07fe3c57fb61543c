/*
 * Drives the plant animation panel through a replay of an account's strategy stage and checks what
 * it shows. The fixture confirms a strategy on the record, notes the rounded changes and final
 * stats it should lead to, then opens the panel. A bus listener sorts what the panel sends into
 * text lines and popped numbers, which the tests compare with those notes and with the slot
 * labels. A second fixture plays a separate controller over the open panel to check batches, time
 * limit, cancellation and screen shake. Time moves only as the tests run frames or jump the clock.
 */
#include <cmath>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "cultivation/screens/strategy/hud/PlantAnimHudPanel.h"
#include "cultivation/screens/strategy/playback/PlantAnimHudAttrSlot.h"
#include "cultivation/screens/strategy/playback/PlantAnimPlaybackController.h"
#include "cultivation/screens/strategy/playback/PlantAnimTextConfig.h"
#include "engine/scene/Node.h"
#include "engine/system/Clock.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/startup/account/AccountGameData.h"
#include "plants/model/UserCultivateData.h"
#include "plants/strategy/PhaseExecutionContext.h"
#include "support/Accounts.h"
#include "support/PanelTest.h"
#include "ui/cameras/CameraGroup.h"
#include "ui/motion/FlyingParticleItem.h"
#include "ui/motion/ObjectShake.h"
#include "ui/panels/floating/TextHudData.h"
#include "ui/view/UIPanel.h"
#include "ui/view/helpers/UIKit.h"
#include "ui/widgets/texts/TextNumber.h"

namespace sprout {
namespace {

using testing::UnorderedElementsAreArray;

// The result screen over the home, replaying a stage of the account's record; what it floats is written down.
class PlantAnimFlyInTest : public PanelTest {
 protected:
  // One plant text as parsed by Heard: which way it reports, the sprite name inside it and its
  // signed number.
  struct Line {
    TextHudType Type;
    std::string Icon;
    int Delta;
  };

  // The account comes first because the fresh record is hung on it. The listener is bound last, so
  // whatever the two panels send while they open and settle is not recorded.
  PlantAnimFlyInTest() {
    LoadAccountAndStartClock();
    AccountGameData& game = *Account::Instance()->AccountGameData;
    game.CultivateData = std::make_shared<UserCultivateData>();
    game.CultivateData->InitData(0);
    Views().OpenView(UIPanel::HomePanel);
    Views().OpenView(UIPanel::UserInfoPanel);
    RunSeconds(MotionSeconds);
    Bus().BindEvent(GameEventCode::ShowTextHud, {listener.get(), [this](const EventArg& arg) { Heard(arg); }});
  }

  // Texts of the default type are popped numbers and the two plant types are lines; other types on
  // the same event are ignored. This keeps the two lists independent, so a test can compare them.
  void Heard(const EventArg& arg) {
    const auto text = arg.GetValue<TextHudData>(0);
    if (text.Type == TextHudType::Default) {
      pops.push_back(std::stoi(text.Text));
      // The parse reads "5" and "+5" alike, so the plus sign of a rise needs its own check. Zero
      // and falls are let through as they are.
      if (text.Text != "0" && text.Text.front() != '-') EXPECT_EQ(text.Text.front(), '+') << text.Text;
      return;
    }
    if (text.Type != TextHudType::PlantGrowPos && text.Type != TextHudType::PlantGrowNeg) return;
    // The first group takes the sprite name and the second the number with its optional sign, so a
    // sprite of mg followed by +3 is kept as "mg" and 3. A text that doesn't match fails the test
    // but only leaves this function, so the frames go on without that line.
    static const std::regex form(R"(<size=40><sprite name=(\w+)></size><voffset=0\.3em> ([+-]?\d+)</voffset>)");
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(text.SubText, parts, form)) << text.SubText;
    EXPECT_FALSE(text.Text.empty());
    lines.push_back({text.Type, parts[1], std::stoi(parts[2])});
  }

  static std::shared_ptr<UserCultivateData> Record() { return Account::Instance()->AccountGameData->CultivateData; }
  static Ref<PlantAnimHudPanel> Hud() { return Views().GetViewModule<PlantAnimHudPanel>(UIPanel::PlantAnimHudPanel); }

  // Applies the strategy as the strategy home does, without skills after it, and opens the screen on it.
  void PlayStage(std::string_view strategy) {
    const std::shared_ptr<UserCultivateData> record = Record();
    record->SelectAndConfirmStrategy(strategy);
    PhaseExecutionContext& context = *record->PhaseContext;
    // With no skills to follow, the stats after the base strategy are already the final ones, and
    // there are no skill tips to show.
    context.PostBaseStrategyData = context.PlantData;
    context.TriggeredSkillTips.clear();
    for (const PlantDeltaFrame& frame : context.CurrentDeltaFrames()) {
      // Each frame is rounded by itself, halves to the even number, as the controller does before
      // it sums. Rounding the total instead could differ: 2.5 and 2.1 give 2 + 2 here, but 4.6
      // would give 5.
      expected.push_back(int(std::nearbyint(frame.NewValue - frame.OldValue)));
    }
    // Taken from the context before the panel opens, so the expected numbers don't depend on
    // anything the replay does.
    final = context.PlantData;
    Views().OpenView(UIPanel::PlantAnimHudPanel, SW_ViewData(record));
    RunFrames(2);
  }

  static void RunUntilReplayed(double limit = 20) {
    // Ends when the replay completes, the panel is gone or the limit is spent. Reaching the limit
    // is no failure here, so a caller that needs the replay finished must check the state itself.
    for (double waited = 0; Hud() && Hud()->CurrentAnimState() < AnimState::OnComplete && waited < limit;
         waited += FrameSeconds) {
      RunFrames();
    }
  }

  static std::string SlotNumber(std::string_view slot) {
    return NodeOf(UIPanel::PlantAnimHudPanel, slot).FindDescendant("Number")->GetComponent<Label>()->Text();
  }

  // The final stats, floored, in the slots.
  void ExpectFinalNumbers() const {
    // Stat indices run from 0 for Appearance to 4 for Nutrition. Only the first pair spells out
    // its type; the braced ones take it over.
    for (const auto& [index, slot] :
         {std::pair(0, "Appearance"), {1, "Flavor"}, {2, "Quality"}, {3, "Storage"}, {4, "Nutrition"}}) {
      EXPECT_EQ(SlotNumber(slot), std::to_string(int(std::floor(final.GetValueByIndex(index))))) << slot;
    }
  }

  // Copies of the two templates that are out of their pool.
  static int FlyingSprays() { return int(Hud()->GetNode().GetComponentsInChildren<FlyingParticleItem>().size()); }

  // The event bindings name this object by raw pointer, so the fixture holds it for the whole
  // test.
  std::shared_ptr<Object> listener = std::make_shared<Object>();
  std::vector<Line> lines;
  std::vector<int> pops;
  std::vector<int> expected;
  // The stats the strategy leaves behind, which the slots must show once the replay or a skip has
  // ended.
  PlantBaseData final;
};

TEST_F(PlantAnimFlyInTest, EveryChangeFliesIntoItsSlotWithItsLineAndPopsItsNumber) {
  PlayStage("GREEN");
  ASSERT_FALSE(expected.empty());
  RunUntilReplayed();
  ASSERT_GE(Hud()->CurrentAnimState(), AnimState::OnComplete);

  // Each change, dips and all, has one line and one popped number; the lines of a stat add up to its change.
  ASSERT_EQ(lines.size(), pops.size());
  std::vector<int> lineDeltas;
  int sum = 0;
  for (const Line& line : lines) {
    lineDeltas.push_back(line.Delta);
    sum += line.Delta;
    // A change of 0 counts as a rise, so its line has the positive type.
    EXPECT_EQ(line.Type, line.Delta >= 0 ? TextHudType::PlantGrowPos : TextHudType::PlantGrowNeg);
    EXPECT_THAT((std::vector<std::string>{"mg", "ms", "zl", "cc", "yy"}), testing::Contains(line.Icon));
  }
  // Compared without order, since nothing ties the order in which numbers pop to the order of the
  // lines.
  EXPECT_THAT(pops, UnorderedElementsAreArray(lineDeltas));
  int expectedSum = 0;
  for (const int change : expected)
    expectedSum += change;
  // Splitting and dips must not alter the total: a part of 10 played as -2 and then +12 still adds
  // 10.
  EXPECT_EQ(sum, expectedSum);
  EXPECT_EQ(FlyingSprays(), 0) << "every spray went back to its pool";
  ExpectFinalNumbers();
}

TEST_F(PlantAnimFlyInTest, SpraysThatLandAfterASkipChangeNoNumber) {
  PlayStage("RED");
  // Skipping is only of interest once a spray is under way, and the first line is the sign of
  // that. The wait is capped so that a silent panel fails the assertion below instead of hanging.
  for (double waited = 0; lines.empty() && waited < 5; waited += FrameSeconds)
    RunFrames();
  ASSERT_FALSE(lines.empty());
  ASSERT_GT(FlyingSprays(), 0) << "the skip comes while a spray flies";
  const size_t popsBefore = pops.size();
  NodeOf(UIPanel::PlantAnimHudPanel, "Skip").GetComponent<Button>()->Clicked.Emit();
  // The numbers count to the final stats; then, until the last spray that was in flight has landed, they stay.
  RunSeconds(TextNumber::DefaultDuration + 0.05);
  // Checked on each frame and not just at the end, so a landing that moves a number even for a
  // moment is caught.
  for (double waited = 0; FlyingSprays() > 0 && waited < 3; waited += FrameSeconds) {
    RunFrames();
    ASSERT_TRUE(Hud());
    ExpectFinalNumbers();
  }
  EXPECT_EQ(FlyingSprays(), 0) << "a late landing still frees its item";
  // A count started by the very last landing would need some time to show in the labels.
  RunSeconds(0.3);
  ExpectFinalNumbers();
  EXPECT_EQ(pops.size(), popsBefore) << "and pops nothing";
}

TEST_F(PlantAnimFlyInTest, TheLineShowsTheStatsPictureAndTheSignedChange) {
  PlayStage("BLUE");
  // The panel's own replay may already have sent lines. From here no frame runs, so the last line
  // is always the one sent in the loop.
  lines.clear();
  // Besides the five stats, the rows cover indices outside 0 to 4: both -1 and 5 fall back to the
  // picture of the first stat. The change of 0 has to come out as positive.
  for (const auto& [index, delta, icon, type] : {std::tuple(0, 3, "mg", TextHudType::PlantGrowPos),
                                                 {1, -2, "ms", TextHudType::PlantGrowNeg},
                                                 {2, 0, "zl", TextHudType::PlantGrowPos},
                                                 {3, 1, "cc", TextHudType::PlantGrowPos},
                                                 {4, -40, "yy", TextHudType::PlantGrowNeg},
                                                 {-1, 5, "mg", TextHudType::PlantGrowPos},
                                                 {5, 5, "mg", TextHudType::PlantGrowPos}}) {
    Hud()->SendShowText(ShowTextHudMsg::Create("好", {100, 200}, {"好", 0, false}, 0, delta, index));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().Icon, icon);
    EXPECT_EQ(lines.back().Delta, delta);
    EXPECT_EQ(lines.back().Type, type);
  }
}

TEST_F(PlantAnimFlyInTest, IntensityAndSpecksFollowTheSizeOfTheChange) {
  PlayStage("GREEN");
  const PlantAnimHudPanel& hud = *Hud();
  // The intensities fit the size of the change divided by 25 and held at 1, so 1 gives 0.04 and
  // -30 gives 1. The specks fit one for each started 15, kept between 2 and 45: 46 gives 4, 100
  // gives 7 and 700 stops at 45.
  for (const auto& [delta, intensity, specks] : {std::tuple(1.0f, 0.04f, 2),
                                                 {25.0f, 1.0f, 2},
                                                 {100.0f, 1.0f, 7},
                                                 {700.0f, 1.0f, 45},
                                                 {0.0f, 0.0f, 2},
                                                 {-30.0f, 1.0f, 2},
                                                 {-46.0f, 1.0f, 4}}) {
    EXPECT_FLOAT_EQ(hud.CalcIntensity01(delta), intensity) << delta;
    EXPECT_EQ(hud.CalcParticleCount(delta), specks) << delta;
  }
}

TEST_F(PlantAnimFlyInTest, LinesAlternateLeftAndRightOfThePlant) {
  PlayStage("GREEN");
  const Ref<PlantAnimHudPanel> hud = Hud();
  const Rect area = hud->PlantTextRect;
  const float middle = area.Center().x;
  const Ref<Camera> camera = CameraGroup::GetCamera(CameraType::Ui);
  std::optional<bool> lastRight;
  for (int text = 0; text < 12; ++text) {
    // The text area is in the panel's local space while the method answers in screen space, so the
    // position is turned back with the UI camera before comparing.
    const Vec2 local = UIKit::ScreenPosToRectLocalPos(hud->GetAlternatingTextScreenPos(), hud->GetNode(), camera);
    const bool right = local.x > middle;
    // No text may come closer to the middle than the gap, which keeps the plant itself clear. The
    // 0.01 allows for float error on the way to the screen and back.
    EXPECT_GE(std::abs(local.x - middle), hud->PlantTextCenterGap - 0.01f);
    EXPECT_GE(local.x, area.Min.x - 0.01f);
    EXPECT_LE(local.x, area.Max.x + 0.01f);
    EXPECT_GE(local.y, area.Min.y - 0.01f);
    EXPECT_LE(local.y, area.Max.y + 0.01f);
    // The first position has nothing before it to differ from; which side it takes is left open.
    if (lastRight) EXPECT_NE(right, *lastRight);
    lastRight = right;
  }
  const Vec2 centre = UIKit::ScreenPosToRectLocalPos(hud->GetPlantCenterScreenPos(), hud->GetNode(), camera);
  EXPECT_NEAR(centre.x, area.Center().x, 0.01f);
  EXPECT_NEAR(centre.y, area.Center().y, 0.01f);
}

// A replay of its own over the open screen: four stats that rise by 40 at level 10 of 10, so four batches. Without the
// home the screen's own replay waits at its end for the plant's flash, and so stays open.
class PlaybackShowTest : public PlantAnimFlyInTest {
 protected:
  PlaybackShowTest() {
    Views().CloseView(UIPanel::HomePanel);
    RunSeconds(MotionSeconds);
    PlayStage("GREEN");
  }

  // A limit of 0 means no limit. Only this controller is listened to, so the panel's own replay
  // adds nothing to the events.
  std::shared_ptr<PlantAnimPlaybackController> Show(float limitSeconds) {
    auto show = std::make_shared<PlantAnimPlaybackController>(Hud(), 0.12f, 0.1f, limitSeconds, 2);
    show->OnVisualEvent.Add({listener.get(), [this](const PlantAnimVisualEvent& heard) { events.push_back(heard); }});
    return show;
  }

  // Each of the four stats goes from 10 to 50 with the best roll, at level 10 of 10. That gives
  // four batches and no dips, so the event totals are exact.
  Task<> Play(PlantAnimPlaybackController& show, CancellationToken token = {}) const {
    std::vector<PlantDeltaFrame> frames;
    for (int attr = 0; attr < 4; ++attr) {
      PlantDeltaFrame frame;
      frame.AttrIndex = attr;
      frame.OldValue = 10;
      frame.NewValue = 50;
      frame.Roll01 = 1;
      frames.push_back(frame);
    }
    return show.PlayAsync(frames, 2, 0, 10, 10, Hud()->TextConfig, token);
  }

  // Gives up after 20 seconds without failing, so callers check IsDone before they ask for the
  // result.
  static double RunUntilDone(const Task<>& task) {
    double waited = 0;
    for (; !task.IsDone() && waited < 20; waited += FrameSeconds)
      RunFrames();
    return waited;
  }

  std::vector<PlantAnimVisualEvent> events;
};

TEST_F(PlaybackShowTest, EachBatchTellsThePlantHowFarTheShowIs) {
  const auto show = Show(0);
  const Task<> task = Play(*show);
  RunUntilDone(task);
  ASSERT_TRUE(task.IsDone());
  // Asking for the result rethrows whatever ended the task, so a show that failed can't pass as
  // finished.
  task.Result();
  ASSERT_EQ(events.size(), 4u);
  int sum = 0;
  for (size_t index = 0; index < events.size(); ++index) {
    EXPECT_EQ(events[index].BatchIndex, int(index));
    EXPECT_EQ(events[index].TotalBatches, 4);
    // The event speaks for the whole batch and not for one stat, hence the index of -1.
    EXPECT_EQ(events[index].AttrIndex, -1);
    EXPECT_FALSE(events[index].IsNoise);
    // Progress counts the batch just played: 0.25 after the first, 1 after the last.
    EXPECT_FLOAT_EQ(events[index].Progress01, float(index + 1) / 4);
    sum += events[index].Delta;
  }
  EXPECT_EQ(sum, 4 * 40) << "a roll of 1 at level 10 never dips, and the batches share out every change";
  // Phases are passed in from 0 and kept from 1, so the 2 given to PlayAsync reads 3 here.
  EXPECT_EQ(show->Context()->Phase, 3);
  EXPECT_EQ(show->Context()->ProtocolLevel, 10);
}

TEST_F(PlaybackShowTest, TheTimeLimitDropsTheBatchesLeft) {
  const auto show = Show(0.5f);
  const Task<> task = Play(*show);
  RunUntilDone(task);
  ASSERT_TRUE(task.IsDone());
  task.Result();
  ASSERT_EQ(events.size(), 1u) << "the limit is looked at after each batch";
  // The dropped batches still count in the total, so progress stays at a quarter and does not jump
  // to 1.
  EXPECT_FLOAT_EQ(events[0].Progress01, 0.25f);
}

TEST_F(PlaybackShowTest, TheTimeLimitIsOnRealTimeThatTheFramesMissed) {
  const auto show = Show(9);
  const Task<> task = Play(*show);
  // A few frames put the show inside its first batch, so its clock has started before the jump.
  // The 10 seconds then exceed the limit of 9 by themselves.
  RunFrames(3);
  // The machine slept through the first batch.
  Clock::Jump(10);
  RunUntilDone(task);
  ASSERT_TRUE(task.IsDone());
  task.Result();
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(PlaybackShowTest, ACancelEndsTheShowWithTheCancellation) {
  const auto show = Show(0);
  CancellationSource cancel;
  const Task<> task = Play(*show, cancel.Token());
  RunFrames(3);
  ASSERT_FALSE(task.IsDone());
  cancel.Cancel();
  // The task needs frames to notice the cancellation; it ends by throwing, which the result hands
  // on.
  RunUntilDone(task);
  ASSERT_TRUE(task.IsDone());
  EXPECT_THROW(task.Result(), Cancelled);
  EXPECT_TRUE(events.empty()) << "the first batch had not ended";
}

TEST_F(PlaybackShowTest, AFaintChangeShakesTheScreenBrieflyAndAFullOneLonger) {
  // The panel's own replay has to be over first, or its shakes could mix with the ones timed here.
  RunUntilReplayed();
  const Ref<PlantAnimHudPanel> hud = Hud();
  ASSERT_TRUE(hud->GlobalShake);
  // Duration grows from 0.08 seconds at intensity 0 to 0.2 at 1, and 3 lasts no longer than 1.
  // Each is probed 0.03 seconds before and after its end, so the faint one must shake at 0.05 and
  // be still at 0.11.
  for (const auto& [intensity, seconds] : {std::pair(0.0f, 0.08), {1.0f, 0.2}, {3.0f, 0.2}}) {
    RunSeconds(0.5);
    ASSERT_FALSE(hud->GlobalShake->IsShaking());
    hud->PlayGlobalShake(intensity);
    RunSeconds(seconds - 0.03);
    EXPECT_TRUE(hud->GlobalShake->IsShaking()) << intensity;
    RunSeconds(0.06);
    EXPECT_FALSE(hud->GlobalShake->IsShaking()) << intensity;
  }
}

TEST_F(PlaybackShowTest, NoFramesIsNoShow) {
  const auto show = Show(0);
  // The task is finished on return, before any frame runs, and no context is made.
  const Task<> task = show->PlayAsync({}, 0, 0, 5, 10, Hud()->TextConfig, {});
  EXPECT_TRUE(task.IsDone());
  EXPECT_FALSE(show->Context());
}

}  // namespace
}  // namespace sprout
