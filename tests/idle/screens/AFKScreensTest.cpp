/*
 * Checks the robot's two screens, the main panel where time is earned and a session started, and
 * the overlay that lies over the game while it runs, along with the daily grant record both of
 * them read. The first fixture loads an account, starts the clock and works through real taps,
 * then compares captions, the time budget, the control state and stored values. The second opens
 * panels from their samples and compares layers, focus and screen bounds. State that outlives a
 * panel sits in the manager, the account and the preferences, so tests often set it before opening
 * the panel that shows it.
 */
#include <cmath>

#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/system/Clock.h"
#include "engine/system/Preferences.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Canvas.h"
#include "framework/text/NumberShowText.h"
#include "game/startup/account/AccountGameData.h"
#include "home/economy/SystemScript.h"
#include "idle/AFKManager.h"
#include "idle/screens/AFKAnimSwitchController.h"
#include "idle/screens/AFKDailyGrantRecord.h"
#include "idle/screens/AFKMainPanel.h"
#include "idle/screens/AFKMaskPanel.h"
#include "story/quests/MainQuestVarKeys.h"
#include "story/quests/QuestManager.h"
#include "support/Accounts.h"
#include "support/DiskFailure.h"
#include "support/Finger.h"
#include "support/PanelSamples.h"
#include "support/PanelTest.h"
#include "ui/widgets/buttons/QButton.h"

namespace sprout {
namespace {

class AFKScreensTest : public PanelTest {
 protected:
  AFKScreensTest() { LoadAccountAndStartClock(); }

  // These shortcuts look the object up at each call instead of keeping a reference, so they follow
  // whatever is current after a panel closes or the account is loaded again.
  static AFKManager& Robot() { return *AFKManager::Instance(); }
  static AccountGameData& Game() { return *Account::Instance()->AccountGameData; }
  static Ref<AFKMainPanel> Main() { return Views().GetViewModule<AFKMainPanel>(UIPanel::AFKMainPanel); }
  static Ref<AFKMaskPanel> Mask() { return AFKMaskPanel::Instance(); }
  static std::string Caption(std::string_view table, std::string_view button) {
    return NodeOf(table, button).GetComponent<QButton>()->GetText();
  }
  static bool Clickable(std::string_view table, std::string_view button) {
    return NodeOf(table, button).GetComponent<Button>()->IsInteractable();
  }
  static void Tap(std::string_view table, std::string_view name) {
    Finger::Tap(NodeOf(table, name));
    // A tap is followed by two frames, enough for its direct effects but not for a window's
    // motion; tests that need the motion finished run on for longer.
    RunFrames(2);
  }
  static bool Shows(std::string_view text) {
    for (const std::string& shown : ShownTexts()) {
      // Matches a part of the text, so a notice is found even when it stands inside a longer line.
      if (shown.find(text) != std::string::npos) return true;
    }
    return false;
  }
  static void OpenMain() {
    Views().OpenView(UIPanel::AFKMainPanel);
    RunSeconds(MotionSeconds);
  }
  // Ten minutes started: the manager lays the overlay over the screen.
  static void StartSession(float seconds = 600) {
    Robot().AddDuration(seconds);
    // A fatal assertion in a helper leaves only the helper. The test itself would go on, and its
    // own checks must then fail.
    ASSERT_TRUE(Robot().TryStartSessionAndControl());
    RunSeconds(MotionSeconds);
    ASSERT_TRUE(Mask());
  }
  // The controller sits on the overlay's Window node, so the overlay must be open before this is
  // called.
  static AFKAnimSwitchController& Switch() {
    return *NodeOf(UIPanel::AFKMaskPanel, "Window").GetComponent<AFKAnimSwitchController>();
  }
};

using WindowState = AFKAnimSwitchController::WindowState;

TEST_F(AFKScreensTest, TheAdLadderGivesSixTwelveAndTwentyFourMinutesThenTheRestOfTheDay) {
  // Indexed by the number of ads already taken today; from the fourth ad on the text stays the
  // same.
  const std::vector<std::string> captions{"6分钟", "12分钟", "24分钟", "无限", "无限"};
  for (int count = 0; count < int(captions.size()); ++count) {
    EXPECT_EQ(AFKMainPanel::GetAdGrantDisplayText(count), captions[size_t(count)]) << count;
  }
  OpenMain();
  // Grows as 360, 1080 and 2520 seconds: each of the first three ads adds its minutes to what is
  // there.
  float budget = 0;
  for (const float minutes : {6, 12, 24}) {
    EXPECT_EQ(Caption(UIPanel::AFKMainPanel, "Watch"), FormatText("{0}分钟", int(minutes)));
    Tap(UIPanel::AFKMainPanel, "Watch");
    budget += minutes * 60;
    EXPECT_FLOAT_EQ(Robot().AvailableDurationSeconds(), budget);
  }
  EXPECT_EQ(Caption(UIPanel::AFKMainPanel, "Watch"), "无限");
  // The fourth ad fills the budget up to midnight rather than adding to the 42 minutes already
  // earned, which is why the expected value leaves them out. The tolerance of two seconds covers
  // the frames run so far.
  Tap(UIPanel::AFKMainPanel, "Watch");
  // The start time is 10:00, so the day has fourteen hours left.
  EXPECT_NEAR(Robot().AvailableDurationSeconds(), 14 * 3600, 2);
  EXPECT_TRUE(Shows("已获得 今日0点前无限挂机时长"));
  EXPECT_EQ(Main()->DailyGrant().AdGrantCountToday(), 4);
}

TEST_F(AFKScreensTest, TheGoldGrantTakesExactlyItsCostOnceADayAndStaysTakenAfterARestart) {
  const int cost = Robot().DirectGrantGoldCost();
  // Exactly the price, so a balance of zero afterwards shows that neither more nor less was taken.
  Game().Currency.Write(cost);
  // The game's currency listener takes the gold that the panel asks for.
  const auto currencies = std::make_shared<SystemScript>();
  currencies->Active();
  OpenMain();
  EXPECT_EQ(Caption(UIPanel::AFKMainPanel, "Buy"), NumberShowText::ShowText(cost) + "金币");
  Tap(UIPanel::AFKMainPanel, "Buy");
  EXPECT_EQ(Game().GoldCurrency(), 0);
  EXPECT_FLOAT_EQ(Robot().AvailableDurationSeconds(), Robot().DirectGrantSeconds());
  EXPECT_EQ(Caption(UIPanel::AFKMainPanel, "Buy"), "今日已领取");
  EXPECT_FALSE(Clickable(UIPanel::AFKMainPanel, "Buy"));

  // The save comes before the restart, so that the reloaded account starts from what the purchase
  // left behind.
  Account::Instance()->ForceSave(SaveData::Game);
  Restart();
  LoadAccountAndStartClock();
  // A new record has nothing in memory from the purchase, so the claim it reports must have been
  // read back from storage.
  AFKDailyGrantRecord record;
  record.EnsureDailyGrantState();
  EXPECT_TRUE(record.HasClaimedDirectTimeToday());
}

// The day's claim may be marked only after the game document holding the payment and the time has
// reached the disk. Otherwise a crash in between could leave the claim marked and the time lost.
TEST_F(AFKScreensTest, AGrantWhoseGameCouldNotBeWrittenStaysUnmarked) {
  Game().Currency.Write(Robot().DirectGrantGoldCost());
  const auto currencies = std::make_shared<SystemScript>();
  currencies->Active();
  OpenMain();
  ExpectError("今日的领取记录暂不写入");
  {
    // The failure lives for this block alone, so only the purchase's write can meet it. HasStruck
    // proves that a write was attempted at all; without it the test could pass with no save.
    DiskFailure failure(1, DiskFailure::Once, DataFolder());
    Tap(UIPanel::AFKMainPanel, "Buy");
    EXPECT_TRUE(failure.HasStruck());
  }
  // Paid and given, and kept for the document's next write; the day's grant is still to be had.
  EXPECT_EQ(Game().GoldCurrency(), 0);
  EXPECT_FLOAT_EQ(Robot().AvailableDurationSeconds(), Robot().DirectGrantSeconds());
  EXPECT_TRUE(Account::Instance()->IsDirty(SaveData::Game));
  AFKDailyGrantRecord record;
  record.EnsureDailyGrantState();
  EXPECT_FALSE(record.HasClaimedDirectTimeToday());
}

TEST_F(AFKScreensTest, WithoutGoldOrTimeNothingChangesAndThePanelSaysWhy) {
  // One gold below the price is the nearest balance that must still be refused.
  Game().Currency.Write(Robot().DirectGrantGoldCost() - 1);
  OpenMain();
  Tap(UIPanel::AFKMainPanel, "Buy");
  EXPECT_TRUE(Shows(FormatText("金币不足，需要{0}金币", Robot().DirectGrantGoldCost())));
  EXPECT_FALSE(Main()->DailyGrant().HasClaimedDirectTimeToday());
  EXPECT_EQ(Robot().AvailableDurationSeconds(), 0);

  // The budget is still zero after the refused purchase, so the start is refused as well and the
  // panel stays open for the player to earn time.
  Tap(UIPanel::AFKMainPanel, "Start");
  EXPECT_TRUE(Shows("请先获取挂机时长"));
  EXPECT_TRUE(Views().IsOpenedView(UIPanel::AFKMainPanel));
  EXPECT_FALSE(Robot().HasActiveSession());
}

TEST_F(AFKScreensTest, StartingClosesThePanelAndTheOverlayTakesOver) {
  // The panel closes before the robot starts, so the home beneath has the focus and the robot keeps control.
  Views().OpenView(UIPanel::HomePanel);
  Robot().AddDuration(600);
  OpenMain();
  EXPECT_EQ(Caption(UIPanel::AFKMainPanel, "Start"), "开始挂机");
  Tap(UIPanel::AFKMainPanel, "Start");
  RunSeconds(MotionSeconds);
  EXPECT_FALSE(Views().IsOpenedView(UIPanel::AFKMainPanel));
  EXPECT_NE(Robot().ControlState(), AFKControlState::Yielded);
  EXPECT_EQ(Robot().YieldReason(), AFKYieldReason::None);
  EXPECT_TRUE(Robot().HasActiveSession());
  // Starting from the panel counts for the main quest; the resume test below checks that resuming
  // does not.
  EXPECT_EQ(QuestManager::Instance()->GetQuestVar(std::string(MainQuestVarKeys::StartAFK)), 1);
  ASSERT_TRUE(Mask());
  EXPECT_EQ(Views().CurFocusView()->Table(), UIPanel::AFKMaskPanel);
}

// With nothing focusable beneath, the controller still names the closed panel as focused; the robot does not yield to
// it.
TEST_F(AFKScreensTest, StartingFromThePanelAloneKeepsControlToo) {
  Robot().AddDuration(600);
  OpenMain();
  Tap(UIPanel::AFKMainPanel, "Start");
  RunSeconds(MotionSeconds);
  EXPECT_FALSE(Views().IsOpenedView(UIPanel::AFKMainPanel));
  EXPECT_NE(Robot().ControlState(), AFKControlState::Yielded);
  EXPECT_EQ(Robot().YieldReason(), AFKYieldReason::None);
  EXPECT_TRUE(Mask());
}

TEST_F(AFKScreensTest, WithASessionRunningThePanelResumesItAndSetsNoQuest) {
  Views().OpenView(UIPanel::HomePanel);
  StartSession();
  // Put back to 0 after the session has started, so a 1 at the end could come only from the
  // resume.
  QuestManager::Instance()->SetQuestVar(std::string(MainQuestVarKeys::StartAFK), 0, false);
  // Yielding keeps the session alive but takes control from the robot, which is the state where
  // the button offers to continue.
  Robot().YieldByUser();
  OpenMain();
  EXPECT_EQ(Caption(UIPanel::AFKMainPanel, "Start"), "继续挂机");
  Tap(UIPanel::AFKMainPanel, "Start");
  RunSeconds(MotionSeconds);
  EXPECT_FALSE(Views().IsOpenedView(UIPanel::AFKMainPanel));
  EXPECT_NE(Robot().ControlState(), AFKControlState::Yielded);
  EXPECT_TRUE(Mask());
  EXPECT_EQ(QuestManager::Instance()->GetQuestVar(std::string(MainQuestVarKeys::StartAFK)), 0);
}

TEST_F(AFKScreensTest, AtTheTopLevelTheUpgradeIsLockedAndSpendsNothing) {
  Game().AFKRobotLevel = Robot().MaxRobotLevel();
  // Plenty of gold, so the refusal can be due to the level alone.
  Game().Currency.Write(1'000'000);
  OpenMain();
  EXPECT_EQ(Caption(UIPanel::AFKMainPanel, "Upgrade"), "已满级");
  EXPECT_FALSE(Clickable(UIPanel::AFKMainPanel, "Upgrade"));
  // The locked button would swallow a tap, so the handler is called directly to show that it
  // refuses by itself too.
  Main()->OnUpgradeRobotClick();
  RunFrames(2);
  EXPECT_TRUE(Shows("机器人等级已满"));
  EXPECT_EQ(Game().GoldCurrency(), 1'000'000);
}

TEST_F(AFKScreensTest, ATouchOnTheEmptyAreaFirstCollapsesTheLargeWindowAndThenHandsTheGameBack) {
  StartSession();
  Tap(UIPanel::AFKMaskPanel, "Open");
  RunSeconds(1);
  EXPECT_EQ(Mask()->CurrentWindowState(), WindowState::Large);
  Tap(UIPanel::AFKMaskPanel, "Empty");
  // Only two frames have passed and the window is still moving, so the effective state is asked,
  // which already names the state it is heading for.
  EXPECT_EQ(Switch().EffectiveState(), WindowState::Small);
  EXPECT_NE(Robot().ControlState(), AFKControlState::Yielded);
  // Lets the collapse finish, so the second touch meets a window at rest.
  RunSeconds(1);
  Tap(UIPanel::AFKMaskPanel, "Empty");
  EXPECT_EQ(Robot().ControlState(), AFKControlState::Yielded);
  EXPECT_EQ(Robot().YieldReason(), AFKYieldReason::User);
  RunSeconds(MotionSeconds);
  EXPECT_FALSE(Views().IsOpenedView(UIPanel::AFKMaskPanel));
  EXPECT_TRUE(Shows("已停止自动操作，挂机时间仍在流逝"));
  // Yielding to the player does not end the session: its time keeps running, as the notice says.
  EXPECT_TRUE(Robot().HasActiveSession());
}

TEST_F(AFKScreensTest, TheWindowsOwnCollapseButtonLeavesTheNextTouchToStopTheRobot) {
  StartSession();
  Tap(UIPanel::AFKMaskPanel, "Expand");
  RunSeconds(1);
  ASSERT_EQ(Mask()->CurrentWindowState(), WindowState::Large);
  Tap(UIPanel::AFKMaskPanel, "Collapse");
  RunSeconds(1);
  EXPECT_EQ(Mask()->CurrentWindowState(), WindowState::Small);
  // The window is already small, so one touch is enough here, where the large window needed two.
  Tap(UIPanel::AFKMaskPanel, "Empty");
  EXPECT_EQ(Robot().ControlState(), AFKControlState::Yielded);
}

TEST_F(AFKScreensTest, CollapsingMidwayThroughAnExpansionEndsSmallAndARepeatedRequestIsIgnored) {
  StartSession();
  AFKAnimSwitchController& window = Switch();
  window.ExpandToLarge();
  // The version counts transitions begun. A second request for the same target must leave it
  // unchanged, or the running motion would start again from the beginning.
  const int version = window.TransitionVersion();
  window.ExpandToLarge();
  EXPECT_EQ(window.TransitionVersion(), version);
  // Stops partway through the expansion, so the collapse has to take over from a half-grown
  // window.
  RunSeconds(0.2);
  window.CollapseToSmall();
  RunSeconds(1);
  // The checks cover everything the expansion touches: size, position, both contents and the mask.
  // A leftover step of the interrupted motion would show in one of them.
  EXPECT_FALSE(window.IsTransitioning());
  EXPECT_EQ(window.CurrentState(), WindowState::Small);
  EXPECT_EQ(window.Panel_Bg->SizeDelta(), window.SmallSizeDelta);
  EXPECT_EQ(window.Panel_Bg->AnchoredPosition(), window.SmallAnchoredPosition);
  EXPECT_FALSE(window.Large_Content->GetNode().IsActiveSelf());
  EXPECT_TRUE(window.Small_Content->GetNode().IsActiveSelf());
  EXPECT_FLOAT_EQ(window.Small_Content->Alpha(), 1);
  EXPECT_FALSE(window.Mask->IsActiveSelf());
}

TEST_F(AFKScreensTest, ALargeWindowEndsWithEveryItemInPlace) {
  StartSession();
  AFKAnimSwitchController& window = Switch();
  // The resting positions are taken before the expansion, because the items may be displaced while
  // it plays.
  std::vector<Vec2> bases;
  for (const LargeContentItemBinding& item : window.LargeContentItems)
    bases.push_back(item.RectTransform->AnchoredPosition());
  window.ExpandToLarge();
  RunSeconds(0.35);
  // The last item is still fading in at this moment, so the alpha of 1 checked later is the result
  // of the motion and not a value it had throughout.
  EXPECT_LT(window.LargeContentItems.back().CanvasGroup->Alpha(), 1);
  RunSeconds(1);
  EXPECT_EQ(window.CurrentState(), WindowState::Large);
  EXPECT_EQ(window.Panel_Bg->SizeDelta(), window.LargeSizeDelta);
  EXPECT_TRUE(window.Mask->IsActiveSelf());
  for (size_t i = 0; i < bases.size(); ++i) {
    EXPECT_EQ(window.LargeContentItems[i].RectTransform->AnchoredPosition(), bases[i]) << i;
    EXPECT_FLOAT_EQ(window.LargeContentItems[i].CanvasGroup->Alpha(), 1) << i;
  }
}

TEST_F(AFKScreensTest, WithoutItsFrameOrContentsTheSwitchNeverStartsAndIgnoresImmediateChanges) {
  AFKAnimSwitchController& window = *Node::Create("Window")->AddComponent<AFKAnimSwitchController>();
  // The bare node has none of the bindings, so the call must change nothing: no initialization, no
  // transition counted, and the state stays small.
  window.ApplyLargeImmediate();
  EXPECT_FALSE(window.HasInitialized());
  EXPECT_EQ(window.TransitionVersion(), 0);
  EXPECT_EQ(window.CurrentState(), WindowState::Small);
}

TEST_F(AFKScreensTest, AnAdOnTheOverlayAfterTheSessionEndedStartsANewOneAndCountsOnThePanel) {
  // Two seconds of budget against three seconds of running, so the session is sure to have ended
  // by itself.
  StartSession(2);
  RunSeconds(3);
  ASSERT_TRUE(Robot().HasEndedSessionSummary());
  ASSERT_TRUE(Mask());
  // Nothing is tapped here: the window opens to its large state on its own to show the summary.
  RunSeconds(1);
  EXPECT_EQ(Mask()->CurrentWindowState(), WindowState::Large);
  EXPECT_EQ(Caption(UIPanel::AFKMaskPanel, "Ad"), "广告 +6分钟");
  Tap(UIPanel::AFKMaskPanel, "Ad");
  // The tap both pays the time and starts a session with it, and the old summary must go, or the
  // overlay would show an ended and a running session at once.
  EXPECT_TRUE(Robot().HasActiveSession());
  EXPECT_FALSE(Robot().HasEndedSessionSummary());
  EXPECT_EQ(Switch().EffectiveState(), WindowState::Small);
  EXPECT_EQ(QuestManager::Instance()->GetQuestVar(std::string(MainQuestVarKeys::StartAFK)), 1);
  RunSeconds(1);
  EXPECT_EQ(Caption(UIPanel::AFKMaskPanel, "Ad"), "广告 +12分钟");

  // The main panel reads the same record: its next ad is the third step of the ladder.
  Robot().YieldByUser();
  OpenMain();
  // One ad has been taken, so the count is 1, whose text is 12分钟.
  EXPECT_EQ(Caption(UIPanel::AFKMainPanel, "Watch"), "12分钟");
}

TEST_F(AFKScreensTest, TheTimeTextsNeverGoBelowZeroAndRoundUp) {
  StartSession(90.5f);
  // 90.5 rounds up to 91 seconds, which is one minute and 31 seconds; cutting the fraction off
  // would show 00:01:30.
  EXPECT_TRUE(Shows("剩余时间：00:01:31"));
}

// The record is the preferences' own: copies never hold a stale value that they could write back.
TEST_F(AFKScreensTest, TwoCopiesOfTheDailyRecordSeeEachOthersGrants) {
  AFKDailyGrantRecord panel;
  AFKDailyGrantRecord overlay;
  panel.EnsureDailyGrantState();
  overlay.EnsureDailyGrantState();
  panel.MarkDirectGrantClaimed();
  // The answer is the step taken, counted from zero, so two calls on different copies give 0 and
  // then 1 and leave a count of 2. A copy with a count of its own would answer 0 twice.
  EXPECT_EQ(overlay.TakeAdGrant(), 0);
  EXPECT_EQ(panel.TakeAdGrant(), 1);
  overlay.EnsureDailyGrantState();
  EXPECT_TRUE(overlay.HasClaimedDirectTimeToday());
  EXPECT_EQ(overlay.AdGrantCountToday(), 2);
  EXPECT_EQ(Preferences::Get().GetString(AFKDailyGrantRecord::GetDailyGrantStorageKey("DailyGrantDate")), "2026-03-02");
  // The account's local id is part of the key, so accounts on one device keep separate records.
  EXPECT_EQ(AFKDailyGrantRecord::GetDailyGrantStorageKey("AdGrantCount"),
            "AFKMainPanel." + Account::Instance()->LocalId() + ".AdGrantCount");
}

TEST_F(AFKScreensTest, ANewDayStartsAFreshRecordAndANegativeCountReadsAsZero) {
  Preferences& stored = Preferences::Get();
  stored.SetString(AFKDailyGrantRecord::GetDailyGrantStorageKey("DailyGrantDate"), "2026-03-02");
  // The stored date is today's, so the record is kept and not reset: the negative count is read as
  // zero while the claim still stands.
  stored.SetInt(AFKDailyGrantRecord::GetDailyGrantStorageKey("AdGrantCount"), -4);
  stored.SetInt(AFKDailyGrantRecord::GetDailyGrantStorageKey("DirectGrantClaimed"), 1);
  AFKDailyGrantRecord record;
  record.EnsureDailyGrantState();
  EXPECT_EQ(record.AdGrantCountToday(), 0);
  EXPECT_TRUE(record.HasClaimedDirectTimeToday());

  // From 10:00, fifteen hours lead to 01:00 of the next day.
  Clock::Jump(15 * 3600);
  RunFrames(2);
  record.EnsureDailyGrantState();
  EXPECT_EQ(record.DailyGrantDateKey(), "2026-03-03");
  EXPECT_FALSE(record.HasClaimedDirectTimeToday());
  // The reset must reach the preferences as well as the object, or another copy would still find
  // yesterday's claim.
  EXPECT_EQ(stored.GetString(AFKDailyGrantRecord::GetDailyGrantStorageKey("DailyGrantDate")), "2026-03-03");
  EXPECT_EQ(stored.GetInt(AFKDailyGrantRecord::GetDailyGrantStorageKey("DirectGrantClaimed")), 0);
}

// The ad ends on the next day: it pays the step that was offered, and the new day's ladder stays whole. The last step
// filled the budget to the end of its own day, which has passed.
TEST_F(AFKScreensTest, AnAdEndedAfterMidnightPaysTheStepItOfferedAndCountsForItsOwnDay) {
  // The step offered before midnight and what it must pay after it. The unlimited step pays 0
  // seconds, since the day it would have filled is over.
  struct Case {
    int Step;
    float Seconds;
    bool IsUnlimited;
  };
  for (const Case& row : {Case{0, 360, false}, Case{2, 1440, false}, Case{3, 0, true}}) {
    // Each row moves the clock to another day, so the record is seeded again with the day then
    // current; an older date would be reset and lose the step.
    Preferences::Get().SetString(AFKDailyGrantRecord::GetDailyGrantStorageKey("DailyGrantDate"),
                                 AFKDailyGrantRecord::GetCurrentDayKey());
    Preferences::Get().SetInt(AFKDailyGrantRecord::GetDailyGrantStorageKey("AdGrantCount"), row.Step);
    AFKDailyGrantRecord record;
    // The offer fixes the step before the ad plays. Asking again after midnight would find the new
    // day's first step.
    const AFKDailyGrantRecord::AdOffer offer = record.OfferNextAd();
    ASSERT_EQ(offer.Step, row.Step);
    const DateTime now = AFKDailyGrantRecord::CurrentLocalTime();
    // Lands five seconds after the next midnight: from 10:00 that is 14 hours and 5 seconds, or
    // 50405 seconds.
    Clock::Jump((now.Date().AddDays(1).AddSeconds(5) - now).TotalSeconds());
    RunFrames(2);

    // Read after the jump and compared as a difference, because the budget carries over from row
    // to row.
    const float before = Robot().AvailableDurationSeconds();
    const AFKDailyGrantRecord::AdGrant grant = record.GrantNextAdTime(offer);
    EXPECT_FLOAT_EQ(grant.Seconds, row.Seconds) << row.Step;
    EXPECT_EQ(grant.IsUnlimited, row.IsUnlimited) << row.Step;
    EXPECT_FLOAT_EQ(Robot().AvailableDurationSeconds(), before + row.Seconds) << row.Step;
    record.EnsureDailyGrantState();
    EXPECT_EQ(record.AdGrantCountToday(), 0) << row.Step;
    // Nothing is left of the unlimited step's day, and the notice says so rather than that it gave the night.
    EXPECT_EQ(AFKMainPanel::GetAdGrantNotice(grant).starts_with("已获得"), !row.IsUnlimited) << row.Step;
  }
}

}  // namespace
}  // namespace sprout

namespace sprout {
namespace {

// Compares how panels are stacked, which of them take the focus and what the small window covers.
// It needs no session, as the panels are opened from their samples.
class AFKLayersTest : public PanelTest {
 protected:
  static Ref<SW_AbstractView> Opened(std::string_view table) {
    // Opens the panel by the first of its samples and waits out its opening motion, so that layers
    // and bounds are read at rest.
    SamplesOf(table).front()();
    RunSeconds(MotionSeconds);
    return Views().GetView(table);
  }
};

// The robot yields to any focused panel it does not drive, so what only lies over the game must never take the focus,
// while the dialog it must stop at, and its own overlay, must.
TEST_F(AFKLayersTest, TheOverlayLiesAboveWhatTheRobotDrivesAndOnlyDialogsTakeTheFocus) {
  // Kept as a number because the overlay itself is closed before the panels below are opened one
  // by one.
  const int overlay = Opened(UIPanel::AFKMaskPanel)->PanelLayer();
  EXPECT_TRUE(Views().GetView(UIPanel::AFKMaskPanel)->HasFocusView());
  EXPECT_LT(overlay, Opened(UIPanel::MaskPanel)->PanelLayer());
  Views().CloseAllView();
  RunSeconds(MotionSeconds);
  for (const std::string_view driven : {UIPanel::HomePanel, UIPanel::ArchivePanel, UIPanel::PlantV3HostPanel,
                                        UIPanel::AssessmentLoadingPanel, UIPanel::EvaluationResultPanel}) {
    EXPECT_LT(Opened(driven)->PanelLayer(), overlay) << driven;
    // Closing everything between rounds lets each panel be opened without the previous one still
    // lying there.
    Views().CloseAllView();
    RunSeconds(MotionSeconds);
  }
  for (const std::string_view passive : {"UserInfoPanel", "SwitchPanel", "TextHudPanel", "PropTipPanel",
                                         "TipWindowPanel", "AchievementTip", "GuidePanel", "ScreenEffectPanel"}) {
    EXPECT_FALSE(Opened(passive)->HasFocusView()) << passive;
    Views().CloseAllView();
    RunSeconds(MotionSeconds);
  }
  EXPECT_TRUE(Opened(UIPanel::CommonTipPanel)->HasFocusView());
}

// The small window stays over the screens the robot plays: it may lie on their backdrop, but never on a number or a
// button the player follows, and the notices are read over it.
TEST_F(AFKLayersTest, TheSmallWindowHidesNoNumberOrButtonAndNoticesLieOverIt) {
  const int overlay = Opened(UIPanel::AFKMaskPanel)->PanelLayer();
  // Measured once while the window is small and kept as a plain rectangle, so the panels opened
  // later do not change it.
  const Rect window = ScreenBounds(NodeOf(UIPanel::AFKMaskPanel, "Window"));
  // Tests the group's direct children and not the group itself: its empty space may lie under the
  // window, but none of its items may.
  const auto expectClear = [&](std::string_view table, std::string_view group) {
    for (const std::shared_ptr<Node>& child : NodeOf(table, group).Children()) {
      EXPECT_TRUE(window.Intersection(ScreenBounds(*child)).IsEmpty())
          << table << ": " << group << "/" << child->Name();
    }
  };
  Opened(UIPanel::EvaluationResultPanel);
  expectClear(UIPanel::EvaluationResultPanel, "Info");
  expectClear(UIPanel::EvaluationResultPanel, "Cells");
  Opened("UserInfoPanel");
  expectClear("UserInfoPanel", "Right");
  expectClear("UserInfoPanel", "Left");
  Opened(UIPanel::PlantV3HostPanel);
  expectClear(UIPanel::PlantV3HostPanel, "Top");
  // These are single nodes and not groups, so their own bounds are tested.
  for (const std::string_view alone : {"ChipBadge", "Close"}) {
    EXPECT_TRUE(window.Intersection(ScreenBounds(NodeOf(UIPanel::PlantV3HostPanel, alone))).IsEmpty()) << alone;
  }
  EXPECT_GT(Opened("PropTipPanel")->PanelLayer(), overlay);
}

// The small window is read at a glance while the robot plays, so its words are as large as any other text of the game.
TEST_F(AFKLayersTest, TheSmallWindowsWordsAreNoSmallerThanTheGamesOtherTexts) {
  Opened(UIPanel::AFKMaskPanel);
  const std::vector<Ref<Label>> labels = NodeOf(UIPanel::AFKMaskPanel, "Small").GetComponentsInChildren<Label>();
  // The count is fixed because the loop would pass without checking anything if no label were
  // found.
  ASSERT_EQ(labels.size(), 2u);
  for (const Ref<Label>& label : labels) {
    // The size after fitting is what counts, since a label may shrink its text to fit its box.
    EXPECT_GE(label->FittedFontSize(), 28) << label->GetNode().Name();
    EXPECT_FALSE(label->Overflows()) << label->GetNode().Name();
  }
  EXPECT_EQ(NodeOf(UIPanel::AFKMaskPanel, "Small").FindDescendant("Time")->GetComponent<Label>()->Text(),
            "剩余时间：00:00:00");
}

}  // namespace
}  // namespace sprout
