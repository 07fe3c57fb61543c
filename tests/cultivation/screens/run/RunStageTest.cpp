/*
 * Plays runs in the launched game and checks what the player sees, hears and pays on the run
 * screen. The first fixture prepares an account, records the floating texts and banners the game
 * asks for, and moves a run to the wanted phase through the screen's own host, reopening the
 * screen afterwards. Tests then tap, or call the panel's flows directly, let game time pass, and
 * compare labels, node positions, sounds and saved data. Since the game moves on only when told to
 * run or jump, the waits between steps decide which moment of an animation is observed. The second
 * fixture launches at several screen sizes to compare layout.
 */
#include <fmt/format.h>

#include "app/Inspection.h"
#include "autoplay/RunPlayer.h"
#include "cultivation/cardkit/PlantV3LabelHelper.h"
#include "cultivation/engine/autoskip/PlantV3ProtocolAutoSkipConfigProvider.h"
#include "cultivation/engine/autoskip/PlantV3ProtocolAutoSkipTimeService.h"
#include "cultivation/engine/progression/PlantV3ProtocolUnlockState.h"
#include "cultivation/engine/rules/PlantV3Calculator.h"
#include "cultivation/protocols/PlantV3ProtocolPassController.h"
#include "cultivation/screens/run/PlantV3HostPanel.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "game/startup/account/Account.h"
#include "game/startup/clock/OfflineMgr.h"
#include "home/hub/HomePanel.h"
#include "plants/appearance/RenderSystem.h"
#include "plants/model/UserCultivateData.h"
#include "platform/ads/LocalAdPanel.h"
#include "story/guides/GuideMgr.h"
#include "support/BootTest.h"
#include "support/Finger.h"
#include "support/Sounds.h"
#include "ui/panels/floating/TextHudData.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

// The floating texts and banners that the screen asked for.
struct Requests : Object {
  // Each request is appended as it arrives, so the back of a list is the newest one and clearing a
  // list starts a fresh count for the next step.
  void OnHud(const EventArg& arg) { Huds.push_back(arg.GetValue<TextHudData>(0)); }
  void OnBanner(const EventArg& arg) { Banners.push_back(arg.GetValue<std::string>(0)); }

  std::vector<TextHudData> Huds;
  std::vector<std::string> Banners;
};

// The run screen of the real game over a run of the account's, which the screen's own host plays to the phase that a
// test needs. What a test then does, it does by tapping.
class RunStageTest : public BootTest {
 protected:
  // The launch comes first because the account and the managers used below belong to the running
  // game. Binding the events last keeps anything the launch itself shows out of the lists.
  RunStageTest() {
    LaunchPastTheOpening({540, 960});
    Saved().OverlyCurrency(100'000'000, false);
    for (const ProtocolType type : {ProtocolType::Natural, ProtocolType::Precision, ProtocolType::Extreme}) {
      PlantV3ProtocolUnlockState::Unlock(type, false);
    }
    // The run must be in the account before Open(). Tests that need another run put one with a
    // different seed here themselves.
    Saved().CultivateData = NewSeededRun(7);
    // Asked is filled by its member initializer before this body starts, so the bound pointer is
    // already valid.
    EventManager::Instance()->BindEvent(GameEventCode::ShowTextHud, {Asked.get(), &Requests::OnHud});
    EventManager::Instance()->BindEvent(GameEventCode::PropTip, {Asked.get(), &Requests::OnBanner});
  }

  static AccountGameData& Saved() { return *Account::Instance()->AccountGameData; }
  void Run(double seconds) { Do(fmt::format("run {}", seconds)); }

  // Returns void, as the other helpers with ASSERT do, because those macros leave the function
  // with a plain return. Panel is looked up again at each opening, and Close() does not reset it.
  void Open() {
    UIManager::Instance()->OpenView(UIPanel::PlantV3HostPanel);
    Run(0.4);
    Panel = UIManager::Instance()->GetViewModule<PlantV3HostPanel>(UIPanel::PlantV3HostPanel);
    ASSERT_TRUE(Panel);
  }
  void Close() {
    UIManager::Instance()->CloseView(UIPanel::PlantV3HostPanel);
    Run(0.1);
  }
  // Played by the screen's host, without a tap; the screen is opened again to show it.
  void AdvanceTo(PlantV3Phase phase, ProtocolType protocol = ProtocolType::Natural) {
    // Phases are compared by their order, so a run already at or past the wanted one takes no
    // step, and a run can be moved forward but not back. The protocol is handed to the player for
    // its choice when the way leads through the entry; a target of Maturity stops before that
    // choice.
    RunPlayer player(protocol, PlayStyle::Sensible);
    while (Panel->Host().RunData()->CurrentPhase < phase)
      ASSERT_TRUE(player.Step(Panel->Host()));
    // The steps went to the host behind the view's back, so the reopened view builds itself from
    // the new state. Node references taken before this call belong to the earlier opening.
    Close();
    Open();
    WaitUntilIdle();
  }
  // Waits in steps of 0.1 s of game time and gives up after 20 s by default. It returns at once if
  // the screen is not busy yet, so a caller whose action starts with a delay must run past that
  // delay first.
  void WaitUntilIdle(double seconds = 20) {
    for (double waited = 0; waited < seconds && Panel->IsAfkBusy(); waited += 0.1)
      Run(0.1);
    ASSERT_FALSE(Panel->IsAfkBusy());
  }
  PlantV3RunData& RunData() const { return *Panel->RunData(); }
  // A path whose first node may lie anywhere on the screen.
  Node& At(std::string_view path) const {
    // For "Board/Pass/Frame/Number" the slash is at 5: "Board" is searched for among all
    // descendants, then "Pass/Frame/Number" is followed from it as a path. Without a slash,
    // substr(0, npos) is the whole name and the found node is the answer.
    const size_t slash = path.find('/');
    const Ref<Node> first = Panel->GetNode().FindDescendant(path.substr(0, slash));
    const Ref<Node> node = !first || slash == path.npos ? first : first->Find(path.substr(slash + 1));
    // Throwing keeps a missing node apart from a hidden one: an expectation that something is not
    // shown fails on a misspelt path instead of passing.
    if (!node) throw std::invalid_argument(std::string(path));
    return *node;
  }
  bool Shows(std::string_view path) const { return At(path).IsActiveInHierarchy(); }
  std::string TextOf(std::string_view path) const { return At(path).GetComponent<Label>()->Text(); }
  // The result is shared, so it outlives the temporary provider. Callers that pass
  // PassSettings().get() rely on the temporary pointer lasting to the end of that full expression,
  // which covers the call.
  static std::shared_ptr<const PlantV3ProtocolAutoSkipConfig> PassSettings() {
    return PlantV3ProtocolAutoSkipConfigProvider().GetConfig();
  }
  static std::optional<std::string> GuidePlaying() { return GuideMgr::Instance()->CurGuideTable(); }

  // An empty string stands for no banner yet, since back() on an empty vector is undefined.
  std::string LastBanner() const { return Asked->Banners.empty() ? std::string() : Asked->Banners.back(); }

  Ref<PlantV3HostPanel> Panel;
  std::shared_ptr<Requests> Asked = std::make_shared<Requests>();
};

// ---- The pass ----

TEST_F(RunStageTest, TheFreePassEndsTheBarOnTheRunsTotalMultiplier) {
  Open();
  AdvanceTo(PlantV3Phase::Protocol);
  ASSERT_TRUE(Shows("Board/Pass"));
  ASSERT_TRUE(CanTap("Pass/Activate"));
  Do("tap Pass/Activate");
  EXPECT_EQ(LastBanner(), "已免费激活 3分钟 协议跳过时长");
  // Six seconds cover the whole bar. The phase is then checked with "at least", because the run
  // may already have gone beyond settlement.
  Run(6);
  ASSERT_GE(RunData().CurrentPhase, PlantV3Phase::Settlement);
  // Read before the wait for idle, while the bar is still the thing on show; afterwards the
  // settlement takes its place. Both sides go through the same formatter, so rounding cannot make
  // them differ.
  EXPECT_EQ(TextOf("Board/Pass/Frame/Number"),
            PlantV3ProtocolPassController::FormatMultiplierDisplay(RunData().TotalMultiplier()));
  WaitUntilIdle();
  EXPECT_TRUE(Shows("Board/Settlement"));
  EXPECT_FALSE(Shows("Board/Pass"));
}

TEST_F(RunStageTest, AnAdPassEndsTheSameWayAndAnUnfinishedAdGrantsNothing) {
  Open();
  AdvanceTo(PlantV3Phase::Protocol, ProtocolType::Precision);
  // The day's free time, spent and run out.
  PlantV3ProtocolAutoSkipTimeService().GrantDailyFreeTime(PassSettings().get());
  // The free grant is 3 minutes, 180 s, so a jump of 1000 s leaves none of it and the next
  // activation has to go through an ad.
  Do("jump 1000");
  Run(0.5);
  ASSERT_FALSE(PlantV3ProtocolAutoSkipTimeService().HasActiveTime());

  Do("tap Pass/Activate");
  RunUntil([] { return Inspection::FocusedPanel() == LocalAdPanel::Name; });
  Do("run 0.5");
  Do("tap Skip");
  Run(2);
  EXPECT_EQ(LastBanner(), "广告未完成，未获得协议跳过时长");
  // An ad left early must change nothing: the run stays in its protocol and no time is banked, so
  // the same button can be tried again below.
  EXPECT_EQ(RunData().CurrentPhase, PlantV3Phase::Protocol);
  EXPECT_FALSE(PlantV3ProtocolAutoSkipTimeService().HasActiveTime());
  Run(3);

  Do("tap Pass/Activate");
  RunUntil([] { return Inspection::FocusedPanel() == LocalAdPanel::Name; });
  // The first ad was left by Skip after half a second; this one runs 3.2 s and is closed by
  // Finish, which is what earns the pass.
  Do("run 3.2");
  Do("tap Finish");
  Run(6);
  ASSERT_GE(RunData().CurrentPhase, PlantV3Phase::Settlement);
  EXPECT_EQ(TextOf("Board/Pass/Frame/Number"),
            PlantV3ProtocolPassController::FormatMultiplierDisplay(RunData().TotalMultiplier()));
}

TEST_F(RunStageTest, TheFirstMoveTakesThePassAwayForTheRestOfTheProtocol) {
  Open();
  AdvanceTo(PlantV3Phase::Protocol);
  // Banking the time through the service, not by a tap, leaves the run where it is. The pass is
  // therefore still on offer when the first move is made, and the move alone can take it away.
  PlantV3ProtocolAutoSkipTimeService().GrantDailyFreeTime(PassSettings().get());
  Panel->RefreshView();
  ASSERT_TRUE(Shows("Board/Pass"));
  Panel->RunNaturalInspectFlowAsync(ProtocolSide::Left);
  WaitUntilIdle();
  EXPECT_FALSE(Shows("Board/Pass"));
  // A second refresh works the bar's visibility out again from the run and the banked time, so the
  // pass cannot have been hidden merely by the move's own animation.
  Panel->RefreshView();
  EXPECT_FALSE(Shows("Board/Pass")) << "even with time banked";
}

// The free pass comes once a day by the trusted clock. The institute's day turns only when it is next asked, here at
// the verdict, after the pass of the new day was taken: that turn must not give it again.
TEST_F(RunStageTest, AFreePassTakenAfterMidnightDuringARunIsTheDaysOnlyOne) {
  Open();
  AdvanceTo(PlantV3Phase::Protocol);
  ASSERT_TRUE(CanTap("Pass/Activate"));
  const DateTime now = OfflineMgr::NowLocalTime();
  // Lands just after midnight. At 22:00:00 the rest of the day is 7200 s and the jump 7203, giving
  // 00:00:03; a fraction lost in the cast moves this by less than a second, which the 3 spare
  // seconds absorb.
  Do(fmt::format("jump {}", int64_t((now.Date().AddDays(1) - now).TotalSeconds()) + 3));
  Run(0.5);
  // The caption tells which pass is offered: this one for the free activation, "简易模式" once the
  // day's free one is taken.
  EXPECT_EQ(TextOf("Board/Pass/Activate/Face/Text"), "免费激活");
  Do("tap Pass/Activate");
  EXPECT_EQ(LastBanner(), "已免费激活 3分钟 协议跳过时长");
  Run(6);
  WaitUntilIdle();
  Do("tap Assess");
  // Waits for the button to accept a tap, not just for the panel to be open, since a tap sent too
  // early would be lost.
  RunUntil([this] { return CanTap("EvaluationResultPanel/Buttons/Close"); });
  Do("tap EvaluationResultPanel/Buttons/Close");
  RunUntil([] { return !UIManager::Instance()->IsOpenedView(UIPanel::EvaluationResultPanel); });

  // Five minutes later, when the free pass's time has run out, the next run's bar offers the pass for a video only.
  Do("jump 300");
  Saved().CultivateData = NewSeededRun(8);
  Open();
  AdvanceTo(PlantV3Phase::Protocol);
  EXPECT_EQ(TextOf("Board/Pass/Activate/Face/Text"), "简易模式");
  EXPECT_FALSE(PlantV3ProtocolAutoSkipTimeService().IsDailyFreeGrantAvailable());
}

// The day's free time taken and run out, the bar left open offers the video until midnight and the new day's free
// activation from then on.
TEST_F(RunStageTest, ABarLeftOpenAcrossMidnightOffersTheNewDaysFreeActivation) {
  Open();
  AdvanceTo(PlantV3Phase::Protocol);
  PlantV3ProtocolAutoSkipTimeService().GrantDailyFreeTime(PassSettings().get());
  Panel->RefreshView();
  const DateTime now = OfflineMgr::NowLocalTime();
  // Stops 10 to 11 seconds before midnight. After the half second run below, the jump of 17 s
  // crosses it and ends about 7 s into the new day, with the screen open throughout.
  Do(fmt::format("jump {}", int64_t((now.Date().AddDays(1) - now).TotalSeconds()) - 10));
  Run(0.5);
  ASSERT_EQ(TextOf("Board/Pass/Activate/Face/Text"), "简易模式");

  Do("jump 17");
  // No refresh is called here: the open bar has to notice the new day by itself while the game
  // runs.
  Run(0.5);
  ASSERT_TRUE(PlantV3ProtocolAutoSkipTimeService().IsDailyFreeGrantAvailable());
  EXPECT_EQ(TextOf("Board/Pass/Activate/Face/Text"), "免费激活");
  Do("tap Pass/Activate");
  EXPECT_EQ(LastBanner(), "已免费激活 3分钟 协议跳过时长");
}

TEST_F(RunStageTest, APassNamesItsTimeInWholeMinutesRoundedUp) {
  // 61 s is a little over one minute and reads as 2, while exactly 60 stays 1. Zero and negative
  // times both read as 0 minutes.
  for (const auto& [seconds, text] : std::vector<std::pair<float, std::string>>{
           {3600, "60分钟"}, {61, "2分钟"}, {90, "2分钟"}, {60, "1分钟"}, {0, "0分钟"}, {-5, "0分钟"}}) {
    EXPECT_EQ(PlantV3HostPanel::FormatProtocolPassDuration(seconds), text) << seconds;
  }
}

// ---- Entering a protocol ----

TEST_F(RunStageTest, TwoQuickPressesEnterOnceAndTheOtherButtonsFall) {
  Open();
  AdvanceTo(PlantV3Phase::Maturity);
  const int64_t gold = Saved().GoldCurrency();
  Do("tap Entry/Precision");
  // Short enough to catch the button in the middle of its press, when its scale is off 1 and the
  // entry has not happened yet.
  Run(0.05);
  EXPECT_NE(At("Board/Entry/Precision").LocalScale(), Vec3(1)) << "the press animation";
  // The second press is made by a direct call while the first is still animating. It must be
  // dropped, or the entry would be paid for twice.
  Panel->TryRunEnterProtocolWithFeedbackAsync(ProtocolType::Precision, &At("Board/Entry/Precision"));
  Run(0.3);
  EXPECT_TRUE(Shows("Board/Entry/Precision")) << "the chosen button stays until the entry goes";
  // At this moment the other buttons may still be falling or already gone, so the colour is
  // checked only if the button is there. A button without an AlphaGroup cannot be greyed and
  // passes too.
  if (Shows("Board/Entry/Natural")) {
    const Ref<AlphaGroup> group = At("Board/Entry/Natural").GetComponent<AlphaGroup>();
    EXPECT_TRUE(!group || group->Grey() == 0) << "it falls in its own colours";
  }
  Run(0.3);
  EXPECT_FALSE(Shows("Board/Entry/Natural"));
  EXPECT_FALSE(Shows("Board/Entry/Extreme"));
  WaitUntilIdle();
  EXPECT_EQ(RunData().SelectedProtocol, ProtocolType::Precision);
  EXPECT_EQ(RunData().CurrentPhase, PlantV3Phase::Protocol);
  // The price depends on the run's growth multiplier, so it is worked out by the game's calculator
  // instead of being written here as a number.
  const int cost = PlantV3Calculator::GetProtocolEntryCost(*Panel->Host().Config(), ProtocolType::Precision,
                                                           RunData().GrowthMultiplier);
  EXPECT_EQ(Saved().GoldCurrency(), gold - cost) << "charged once";
  EXPECT_FALSE(Shows("Board/Entry"));
  EXPECT_TRUE(Shows("Board/Stage"));
  EXPECT_FALSE(Panel->IsAfkUiAnimationPlaying()) << "the desk's rise has ended";
}

TEST_F(RunStageTest, APressCutShortByAReopeningEntersNothing) {
  Open();
  AdvanceTo(PlantV3Phase::Maturity);
  const int64_t gold = Saved().GoldCurrency();
  Do("tap Entry/Natural");
  Run(0.05);
  Close();
  Open();
  // Two seconds on the reopened screen give a leftover of the cut press ample time to enter the
  // protocol or take the gold, if it had survived the close.
  Run(2);
  EXPECT_EQ(RunData().CurrentPhase, PlantV3Phase::Maturity);
  EXPECT_EQ(Saved().GoldCurrency(), gold);
  EXPECT_TRUE(Shows("Board/Entry/Natural"));
  Do("tap Entry/Natural");
  // Lets the press animation pass before waiting, since the screen does not count as busy during
  // it and the wait would end at once.
  Run(0.3);
  WaitUntilIdle();
  EXPECT_EQ(RunData().SelectedProtocol, ProtocolType::Natural) << "the reopened screen's own press still works";
}

TEST_F(RunStageTest, ALockedProtocolSaysSoAndDoesNotMove) {
  // Locks the extreme protocol again, which the fixture had unlocked for all tests. The other two
  // stay open.
  Saved().MvpStrategy["RED"] = false;
  Open();
  AdvanceTo(PlantV3Phase::Maturity);
  const Vec3 scale = At("Board/Entry/Extreme").LocalScale();
  Panel->TryRunEnterProtocolWithFeedbackAsync(ProtocolType::Extreme, &At("Board/Entry/Extreme"));
  // Checked this soon because a press that did start would be moving the button by now; after a
  // full second it could already be back at rest.
  Run(0.03);
  EXPECT_EQ(At("Board/Entry/Extreme").LocalScale(), scale);
  EXPECT_EQ(LastBanner(), "请先解锁极限协议");
  Run(1);
  EXPECT_EQ(RunData().CurrentPhase, PlantV3Phase::Maturity);
}

// ---- The first guides ----

TEST_F(RunStageTest, AProtocolsGuidePlaysAfterItsFirstEntryAndEndsWithTheFirstMove) {
  Open();
  AdvanceTo(PlantV3Phase::Maturity);
  Do("tap Entry/Natural");
  Run(0.2);
  EXPECT_FALSE(GuidePlaying()) << "not before the entry has played";
  WaitUntilIdle();
  EXPECT_EQ(GuidePlaying(), PlantV3HostPanel::NaturalProtocolGuideKey);
  Run(0.5);
  Panel->RunNaturalInspectFlowAsync(ProtocolSide::Left);
  // No time is run between the move and this check: the guide has to end within the call itself,
  // not when the move's animation is over.
  EXPECT_FALSE(GuidePlaying());
  // Having been ended by a move, the guide counts as seen. One cut off by a close does not, as the
  // next test shows.
  EXPECT_TRUE(GuideMgr::Instance()->HasGuide(PlantV3HostPanel::NaturalProtocolGuideKey));

  std::string message;
  EXPECT_FALSE(Panel->DebugReplayPrecisionProtocolGuide(message));
  EXPECT_EQ(message, "当前不在精密协议中，请先进入精密协议后再执行。");
  // The move started above is still playing, and the replay is asked for only once it has
  // finished.
  WaitUntilIdle();
  EXPECT_TRUE(Panel->DebugReplayNaturalProtocolGuide(message));
  EXPECT_EQ(message, "已重新播放自然协议引导。");
  EXPECT_EQ(GuidePlaying(), PlantV3HostPanel::NaturalProtocolGuideKey);
}

TEST_F(RunStageTest, AGuideCutShortByAClosePlaysAgainAtTheNextEntry) {
  // Both rounds do the same; the second is the proof, as the guide would stay away if the first
  // round's close had marked it as seen. A new run is needed because the first has already entered
  // its protocol.
  for (const int seed : {9, 10}) {
    Saved().CultivateData = NewSeededRun(seed);
    Open();
    AdvanceTo(PlantV3Phase::Maturity, ProtocolType::Extreme);
    Do("tap Entry/Extreme");
    // The press animation comes first, and the screen is not busy while it plays.
    Run(0.3);
    WaitUntilIdle();
    ASSERT_EQ(GuidePlaying(), PlantV3HostPanel::ExtremeProtocolGuideKey) << seed;
    Close();
    EXPECT_FALSE(GuidePlaying());
    EXPECT_FALSE(GuideMgr::Instance()->HasGuide(PlantV3HostPanel::ExtremeProtocolGuideKey));
  }
}

// ---- Feedback ----

TEST_F(RunStageTest, AnInspectTagsTheCardAndTheMultiplierEndsOnTheNewTotal) {
  Open();
  AdvanceTo(PlantV3Phase::Protocol);
  const float before = Panel->GetDisplayedTotalMultiplier(&RunData());
  // Drops the tags raised on the way to this phase, so that a card tag found later can come only
  // from the inspect.
  Asked->Huds.clear();
  Panel->RunNaturalInspectFlowAsync(ProtocolSide::Left);
  WaitUntilIdle();
  Run(1);
  const float after = Panel->GetDisplayedTotalMultiplier(&RunData());
  const auto tag = std::ranges::find(Asked->Huds, TextHudType::CardGainMultiplier, &TextHudData::Type);
  // The inspected card may or may not raise the multiplier, so both outcomes are checked: a gain
  // must be tagged with exactly the difference, and no gain must leave no tag.
  if (after > before) {
    ASSERT_NE(tag, Asked->Huds.end());
    EXPECT_EQ(tag->SubText, "翻牌获得");
    EXPECT_EQ(tag->Text, PlantV3LabelHelper::FormatSignedMultiplierText(after - before));
  } else {
    EXPECT_EQ(tag, Asked->Huds.end());
  }
  EXPECT_EQ(At("TopInfo/Top/Multiplier/Text").GetComponent<Label>()->Text(),
            PlantV3LabelHelper::FormatTotalMultiplierText(after));
}

// The tag of a change rises from above the total multiplier, never over the number that is counting up beneath it.
TEST_F(RunStageTest, TheMultipliersChangeTagStandsClearOfItsNumber) {
  // Half the height of the tag's line, in the screen's units.
  constexpr float TagHalfHeight = 28;
  Open();
  const Ref<Label> multiplier = At("TopInfo/Top/Multiplier/Text").GetComponent<Label>();
  Asked->Huds.clear();
  Panel->ShowRuntimeStatDeltaHud(multiplier, "+1.5倍");
  ASSERT_EQ(Asked->Huds.size(), 1u);
  // Corners 1 and 2 are the upper ones, so their mean is the middle of the number's upper edge. It
  // is turned into screen coordinates because the tag's position is given in those.
  const std::array<Vec3, 4> corners = multiplier->GetNode().WorldCorners();
  const Vec2 upperEdge = PlantV3HostPanel::ScreenPositionOf(multiplier, (corners[1] + corners[2]) * 0.5f);
  // Screen y grows upward. With the edge at 800 the tag's centre must be at 828 or higher, so that
  // its lower half does not reach the number.
  EXPECT_GE(Asked->Huds[0].ScreenPos.y - TagHalfHeight, upperEdge.y);
  EXPECT_NEAR(Asked->Huds[0].ScreenPos.x, upperEdge.x, 1);
}

// A reached achievement's toast shows below the stats strip and the chip, which it must not hide, and above the desk.
TEST_F(RunStageTest, AnAchievementsToastLeavesTheStripTheChipAndTheDeskInSight) {
  Open();
  UIManager::Instance()->OpenView(UIPanel::AchievementTip);
  Run(0.5);
  const auto tip = UIManager::Instance()->GetView(UIPanel::AchievementTip);
  ASSERT_TRUE(tip);
  const Ref<Node> toast = tip->GetNode().FindDescendant("Toast");
  ASSERT_TRUE(toast);
  // Corner 1 is an upper corner and corner 0 a lower one. The toast may touch its neighbours'
  // edges but not cross them.
  const float toastTop = toast->WorldCorners()[1].y;
  const float toastBottom = toast->WorldCorners()[0].y;
  for (const std::string_view above : {"TopInfo/Top", "ChipBadge"}) {
    SCOPED_TRACE(above);
    EXPECT_LE(toastTop, At(above).WorldCorners()[0].y);
  }
  EXPECT_GE(toastBottom, At("Desk").WorldCorners()[1].y);
}

// ---- The plant and the desk ----

// The plant is the home's, drawn beneath this screen; in every phase it must stand in the clear band between the strip
// and the desk, lit, and go back to the home's pot when the screen closes.
TEST_F(RunStageTest, ThePlantStandsBetweenTheStripAndTheDeskInEveryPhaseAndGoesHomeAfter) {
  const Ref<Node> plant = RenderSystem::Instance()->plantRoot;
  ASSERT_TRUE(plant);
  const Ref<Node> home = UIManager::Instance()->GetViewModule<HomePanel>(UIPanel::HomePanel)->GetNode();
  // Position and shade are taken before the run screen opens, as the values the plant must return
  // to and the light it must exceed.
  const Vec3 atHome = plant->WorldPosition();
  const float shade = plant->Parent()->Find("Shade")->GetComponent<AlphaGroup>()->Alpha();
  Open();
  // Listed in playing order, because AdvanceTo only goes forward. It also closes and reopens the
  // screen, so the plant is borrowed afresh for each phase.
  for (const PlantV3Phase phase :
       {PlantV3Phase::Seedling, PlantV3Phase::Growth, PlantV3Phase::Maturity, PlantV3Phase::Protocol}) {
    SCOPED_TRACE(int(phase));
    AdvanceTo(phase);
    ASSERT_TRUE(plant->IsWithin(At("PlantDisplay")));
    EXPECT_TRUE(plant->IsActiveInHierarchy());
    const float deskTop = At("DeskBg").WorldCorners()[1].y;
    const float stripBottom = At("TopInfo/Top").WorldCorners()[0].y;
    EXPECT_GT(plant->WorldPosition().y, deskTop - 1) << "on the pot, not under the desk";
    EXPECT_LT(plant->WorldPosition().y, stripBottom - 200) << "with room to grow";
    // Looked up through the plant's present parent, since the plant hangs under the run screen now
    // and the home's shade is a different node.
    const Ref<Node> lit = plant->Parent()->Find("Shade");
    EXPECT_TRUE(lit->IsActiveInHierarchy());
    EXPECT_GT(lit->GetComponent<AlphaGroup>()->Alpha(), shade) << "the plant is lit";
  }
  Close();
  EXPECT_TRUE(plant->IsWithin(*home));
  // Compared exactly, so even a small drift from being moved to and fro would show.
  EXPECT_EQ(plant->WorldPosition(), atHome);
}

TEST_F(RunStageTest, TheGrowthSoundWeighsTheStageBeforeTheTier) {
  Open();
  AdvanceTo(PlantV3Phase::Maturity);
  UserCultivateData& plant = *Saved().CultivateData;
  const int opened = plant.CurrentStageIndex;
  // Sets the stage and tier, lets two seconds pass for earlier effects to die away, then reports
  // the newest sound if the call added one, or nothing.
  const auto soundAfter = [&](int stage, PlantV3VisualTier tier) {
    plant.CurrentStageIndex = stage;
    RunData().HasFinalVisualScale = true;
    RunData().FinalPlantVisualTier = tier;
    Run(2);
    const size_t before = SoundingEffects().size();
    Panel->PlayPlantGrowthSizeAudioIfNeeded();
    const std::vector<SeAudio> now = SoundingEffects();
    return now.size() > before ? std::optional<SeAudio>(now.back()) : std::nullopt;
  };
  // The panel compares with the size it last knew, so these calls build on one another and their
  // order matters. Stage counts first: one stage up at tier C still grows from tier A. Within one
  // stage the tier decides: C to B grows, B to D shrinks, and D again is silent.
  EXPECT_EQ(soundAfter(opened, PlantV3VisualTier::D), std::nullopt) << "as the opening found it";
  EXPECT_EQ(soundAfter(opened + 1, PlantV3VisualTier::A), SeAudio::Gameplay_PlantGrowth_GrowBigger_01);
  EXPECT_EQ(soundAfter(opened + 2, PlantV3VisualTier::C), SeAudio::Gameplay_PlantGrowth_GrowBigger_01)
      << "a later stage with a lower tier is bigger";
  EXPECT_EQ(soundAfter(opened + 2, PlantV3VisualTier::B), SeAudio::Gameplay_PlantGrowth_GrowBigger_01);
  EXPECT_EQ(soundAfter(opened + 2, PlantV3VisualTier::D), SeAudio::Gameplay_PlantGrowth_GrowSmaller_01);
  EXPECT_EQ(soundAfter(opened + 2, PlantV3VisualTier::D), std::nullopt);
}

TEST_F(RunStageTest, TheRoulettesMultiplierTagsItsDropAndShakesByItsSize) {
  Open();
  AdvanceTo(PlantV3Phase::Maturity);
  Asked->Huds.clear();
  // An unchanged multiplier finishes at once and asks for no tag.
  const Task<> same = Panel->PlayPhase2MultiplierFeedbackIfNeeded(1.5f, 1.5f);
  EXPECT_TRUE(same.IsDone());
  EXPECT_TRUE(Asked->Huds.empty());

  const Task<> drop = Panel->PlayPhase2MultiplierFeedbackIfNeeded(2, 1.5f);
  // The tag and the shake start within the call, before any time is run; the falling number and
  // the hold come after.
  ASSERT_EQ(Asked->Huds.size(), 1u);
  EXPECT_EQ(Asked->Huds[0].Type, TextHudType::PlantGrowNeg);
  EXPECT_EQ(Asked->Huds[0].Text, "生长倍率锁定");
  EXPECT_TRUE(At("DeskBg/Shake").GetComponent<ObjectShake>()->IsShaking());
  // At 0.55 s the number has reached its end but the hold has not. The further 0.2 s makes 0.75,
  // past the 0.66 at which the task completes.
  Run(0.55);
  EXPECT_EQ(At("TopInfo/Top/Multiplier/Text").GetComponent<Label>()->Text(),
            PlantV3LabelHelper::FormatTotalMultiplierText(1.5f));
  EXPECT_FALSE(drop.IsDone()) << "it holds for 0.66 s";
  Run(0.2);
  EXPECT_TRUE(drop.IsDone());
}

TEST_F(RunStageTest, TheDeskStepsAsideForTheSharePictureOnceAndComesBack) {
  Open();
  AdvanceTo(PlantV3Phase::Maturity);
  Node& desk = At("DeskBg");
  const Vec2 rest = desk.AnchoredPosition();
  Panel->OnAfterFullEvolutionShareCapture();
  EXPECT_EQ(desk.AnchoredPosition(), rest) << "nothing to take back";
  Panel->OnBeforeFullEvolutionShareCapture();
  // The second call must not add up: the desk goes down 300 in total, not 600, and one call
  // afterwards brings it back to rest.
  Panel->OnBeforeFullEvolutionShareCapture();
  EXPECT_EQ(desk.AnchoredPosition(), rest + Vec2(0, -300));
  Panel->OnAfterFullEvolutionShareCapture();
  EXPECT_EQ(desk.AnchoredPosition(), rest);
}

TEST_F(RunStageTest, AnUnlockOpensItsStrategyAndTheDeskRisesOnceItCloses) {
  Open();
  AdvanceTo(PlantV3Phase::Maturity);
  Panel->OnProtocolUnlockedByGold(ProtocolType::Precision);
  Run(0.5);
  ASSERT_TRUE(UIManager::Instance()->IsOpenedView(UIPanel::StrategyPanel));
  UIManager::Instance()->CloseView(UIPanel::StrategyPanel);
  const auto rises = [] { return std::ranges::count(SoundingEffects(), SeAudio::Gameplay_Table_Rise_BoardGame_01); };
  // Kept short because the count covers sounds still playing, and a longer wait could let the rise
  // end before it is counted.
  Run(0.1);
  EXPECT_EQ(rises(), 1);
  Panel->RefreshView();
  EXPECT_EQ(rises(), 1) << "once for each return";
}

// The run screen left while an unlocked protocol's card is shown over it: closing the card is the end of it.
TEST_F(RunStageTest, ARunScreenLeftBehindAnUnlockedProtocolsCardIsLeftAlone) {
  Open();
  AdvanceTo(PlantV3Phase::Maturity);
  Panel->OnProtocolUnlockedByGold(ProtocolType::Precision);
  Run(0.5);
  ASSERT_TRUE(UIManager::Instance()->IsOpenedView(UIPanel::StrategyPanel));
  // The order is the point here: the run screen goes first, so the card's closing finds nobody
  // left to raise the desk for.
  UIManager::Instance()->CloseView(UIPanel::PlantV3HostPanel);
  Run(0.5);
  UIManager::Instance()->CloseView(UIPanel::StrategyPanel);
  // An error logged here fails the test.
  Run(0.5);
  EXPECT_FALSE(UIManager::Instance()->IsOpenedView(UIPanel::StrategyPanel));
}

// The run screen keeps its pot on the desk's edge whatever the height of the screen: a taller screen gives its room to
// the plant above, and the settled plant's share button keeps beside it.
class TallRunScreenTest : public BootTest {
 protected:
  // Launches at that size and opens the run screen on a new run.
  void OpenARunAt(glm::ivec2 size) {
    LaunchPastTheOpening(size);
    Account::Instance()->AccountGameData->CultivateData = NewSeededRun(7);
    UIManager::Instance()->OpenView(UIPanel::PlantV3HostPanel);
    Do("run 1");
  }
  // Gives an empty reference when the screen is not open or has no such node, which the tests
  // check before measuring.
  static Ref<Node> Find(std::string_view name) {
    const auto view = UIManager::Instance()->GetView(UIPanel::PlantV3HostPanel);
    return view ? view->GetNode().FindDescendant(name) : Ref<Node>();
  }
  static float Bottom(const Ref<Node>& node) { return node->WorldCorners()[0].y; }
  static float Top(const Ref<Node>& node) { return node->WorldCorners()[2].y; }
};

TEST_F(TallRunScreenTest, ThePotStandsOnTheDeskAtEverySize) {
  std::vector<float> gaps;
  for (const glm::ivec2 size : {glm::ivec2{540, 960}, glm::ivec2{540, 1200}}) {
    SCOPED_TRACE(size.y);
    OpenARunAt(size);
    const Ref<Node> pot = Find("Pot");
    const Ref<Node> desk = Find("DeskBg");
    ASSERT_TRUE(pot && desk);
    gaps.push_back(Bottom(pot) - Top(desk));
    const Ref<Node> share = Find("Share");
    ASSERT_TRUE(share);
    // Compares the height of the share button's middle with the top of the pot, where the plant
    // begins, and accepts up to 400 units either way.
    EXPECT_LT(std::abs((Bottom(share) + Top(share)) / 2 - Top(pot)), 400) << "the share button is far from the plant";
  }
  // The gap may have some size of its own, up to 120 units below, but must be the same at both
  // heights: 240 more pixels of screen may not move the pot off the desk by more than one unit.
  EXPECT_NEAR(gaps[0], gaps[1], 1);
  EXPECT_LT(std::abs(gaps[0]), 120) << "the pot floats above the desk";
}

TEST_F(TallRunScreenTest, TheSettledPlantsTitleKeepsClearOfTheCountersAtEverySize) {
  for (const glm::ivec2 size : {glm::ivec2{540, 960}, glm::ivec2{540, 1200}}) {
    SCOPED_TRACE(size.y);
    OpenARunAt(size);
    const Ref<Node> tip = Find("EvolutionTip");
    ASSERT_TRUE(tip);
    const Ref<Node> title = tip->FindDescendant("Title");
    // The counters belong to another view than the title, so the two are compared by world
    // corners, which both views share.
    const auto bar = UIManager::Instance()->GetView(UIPanel::UserInfoPanel);
    ASSERT_TRUE(title && bar);
    const Ref<Node> gold = bar->GetNode().FindDescendant("Gold");
    ASSERT_TRUE(gold);
    EXPECT_LT(Top(title), Bottom(gold)) << "the title runs into the counters of the top bar";
  }
}

}  // namespace
}  // namespace sprout
