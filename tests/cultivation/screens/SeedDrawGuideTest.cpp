/*
 * Opens the archive screen with a chosen chance of winning and checks three things as the guide
 * goes on: which step is current, under which panel its button hangs, and whether the input
 * intercept is held. The constructor sets the account and its story step first, because the screen
 * reads them from its opening on. Each test then calls Open, which also fixes the machine's odds
 * and length of spin, and lets time run until a step may have appeared. Presses are emitted
 * straight on a button's Clicked signal, so they reach its listeners whether or not touches are
 * blocked.
 */
#include <map>

#include "cultivation/screens/archive/ArchivePanel.h"
#include "game/startup/account/Account.h"
#include "plants/model/UserCultivateData.h"
#include "story/guides/GuideMgr.h"
#include "story/intro/InitStoryFlowKeys.h"
#include "story/intro/InitStoryGreenFlowController.h"
#include "story/quests/QuestManager.h"
#include "support/Accounts.h"
#include "support/FixtureStories.h"
#include "support/PanelTest.h"

namespace sprout {
namespace {

namespace Keys = InitStoryFlowKeys;

// The first run's guide on the real seed draw: its two masked steps, and the blocker that the screen holds for them.
class SeedDrawGuideTest : public PanelTest {
 protected:
  SeedDrawGuideTest() {
    LoadAccount();
    UseFixtureStories(_stories, _reader);
    _stories->Add("C1_Q01_Intro", 10, {{"一"}});
    QuestManager::Instance()->SetQuestVar(std::string(Keys::GreenStep), int(InitStoryGreenStep::GreenIntroDone), false);
  }

  Ref<ArchivePanel> Open(float winningProbability) {
    Views().OpenView(UIPanel::ArchivePanel);
    const Ref<ArchivePanel> panel = Views().GetView(UIPanel::ArchivePanel)->GetNode().GetComponent<ArchivePanel>();
    // Kept, since a guide step lifts its button out of the screen.
    for (const std::string_view name : {"SubBtn", "StartBtn", "QuitBtn"}) {
      // A later Open overwrites these entries with the new screen's buttons. Button looks them up
      // with at, so a name outside this list, or a call before the first Open, throws.
      _buttons[std::string(name)] = NodeOf(UIPanel::ArchivePanel, name).GetComponent<QButton>();
    }
    // The machine belongs to the opened screen, so its odds can be set only now. The tests use 0
    // for a certain loss and 1 for a certain win.
    panel->SlotMachine()->winningProbability = winningProbability;
    panel->SlotMachine()->spinDuration = 0.3f;
    return panel;
  }
  QButton& Button(std::string_view name) { return *_buttons.at(std::string(name)); }
  static bool IsOnOverlay(const Node& node) { return node.IsWithin(Views().GetView(UIPanel::GuidePanel)->GetNode()); }
  static bool IsBlocked() { return GuideMgr::Instance()->HasInputIntercept(Keys::InterceptGreenArchive); }
  static Ref<GuideNode> Step() { return GuideMgr::Instance()->CurGuideNode(); }
  static void Settle(double seconds) { RunSeconds(seconds); }
  // Gives the reels at most 60 * 20 = 1200 frames, so a machine that hangs ends in a failed check
  // and not in an endless loop. The 0.8 s after it are for what the screen and the guide do once
  // the reels stand.
  static void RunUntilStill(const Ref<ArchivePanel>& panel) {
    for (int frame = 0; frame < 60 * 20 && panel->SlotMachine()->IsProcessRunning(); ++frame)
      RunFrames();
    RunSeconds(0.8);
  }

  std::map<std::string, Ref<QButton>> _buttons;
  std::shared_ptr<FixtureStories> _stories = std::make_shared<FixtureStories>();
  std::shared_ptr<FixtureReader> _reader = std::make_shared<FixtureReader>();
};

TEST_F(SeedDrawGuideTest, TheMaskedStepsLiftTheRealButtonsAndTheFirstSpinCompletesItsStep) {
  const Ref<ArchivePanel> panel = Open(0);
  EXPECT_TRUE(IsBlocked()) << "the screen holds touches for the guide from its opening";
  Settle(1.5);
  ASSERT_TRUE(Step());
  EXPECT_EQ(Step(), panel->GreenSeedSpinGuideNode());
  EXPECT_TRUE(Step()->IsMask);
  EXPECT_TRUE(dynamic_cast<GuideNode_Button*>(Step().Get()));
  // The real spin button is lifted onto the overlay.
  const Node& spin = Button("SubBtn").GetNode();
  EXPECT_TRUE(IsOnOverlay(spin));
  // Its listeners in bind order: the screen's, the machine's, the guide's.
  Button("SubBtn").Clicked.Emit();
  EXPECT_TRUE(panel->SlotMachine()->IsProcessRunning());
  // No frame has run since the Emit, so the listeners themselves must have completed the step.
  EXPECT_FALSE(Step());
  EXPECT_TRUE(GuideMgr::Instance()->HasGuide(Keys::GuideGreenSeedSpin));
  RunUntilStill(panel);
  EXPECT_TRUE(Button("SubBtn").GetNode().IsWithin(panel->GetNode())) << "back on its screen";
  EXPECT_FALSE(IsBlocked());
}

TEST_F(SeedDrawGuideTest, AfterALostFirstSpinAndALeaveTheNextOpeningIsNotBlockedForEver) {
  Ref<ArchivePanel> panel = Open(0);
  Settle(1.5);
  ASSERT_TRUE(Step());
  Button("SubBtn").Clicked.Emit();
  RunUntilStill(panel);
  Button("QuitBtn").Clicked.Emit();
  Settle(0.5);
  // The second Open has to meet a closed screen, or it would not test a new opening.
  ASSERT_FALSE(Views().IsOpenedView(UIPanel::ArchivePanel));
  EXPECT_FALSE(IsBlocked());

  // Nothing spins in this second half; the opening alone must decide that no step is due and give
  // the touches back.
  panel = Open(1);
  EXPECT_TRUE(IsBlocked());
  Settle(1.5);
  // The spin's step was seen; nothing takes over, so the blocker goes and the player can spin.
  EXPECT_FALSE(Step());
  EXPECT_FALSE(IsBlocked());
  EXPECT_TRUE(panel->CanAfkSpin());
}

TEST_F(SeedDrawGuideTest, AWonSeedLeadsToTheStartStepAndNoBlockerOutlivesIt) {
  // A key in this table counts as a guide already seen, so the opening shows no spin step and the
  // test can go on to the step after a win.
  Account::Instance()->AccountSystemData->CompleteGuideTable.emplace_back(Keys::GuideGreenSeedSpin);
  const Ref<ArchivePanel> panel = Open(1);
  Settle(1.5);
  ASSERT_FALSE(Step());
  // Starts the spin without the button, as the idle robot does, so no guide listener takes part.
  panel->ExecuteAfkSpin();
  EXPECT_TRUE(IsBlocked()) << "held while the reels run";
  RunUntilStill(panel);
  ASSERT_TRUE(Step());
  EXPECT_EQ(Step(), panel->GreenSeedCultivateGuideNode());
  EXPECT_TRUE(IsOnOverlay(Button("StartBtn").GetNode()));

  // A Start that fails leaves the screen waiting; the step is done, and the blocker must not stay behind.
  const std::shared_ptr<UserCultivateData> won = Account::Instance()->AccountGameData->CultivateData;
  // Without a record Start has nothing to work on and fails. The shared pointer taken above keeps
  // the won record alive until it is put back at the end.
  Account::Instance()->AccountGameData->CultivateData = nullptr;
  ExpectError("CultivateData");
  Button("StartBtn").Clicked.Emit();
  Settle(0.6);
  EXPECT_FALSE(Step());
  EXPECT_TRUE(Views().IsOpenedView(UIPanel::ArchivePanel));
  EXPECT_FALSE(IsBlocked());
  EXPECT_FALSE(Views().IsOpenedView(UIPanel::GuidePanel));
  Account::Instance()->AccountGameData->CultivateData = won;
}

TEST_F(SeedDrawGuideTest, AWinWhoseStartStepWasSeenLiftsTheBlockerAtOnce) {
  auto& guides = Account::Instance()->AccountSystemData->CompleteGuideTable;
  guides.emplace_back(Keys::GuideGreenSeedSpin);
  // With both keys entered, neither the opening nor the win has a step left to show, so the win
  // itself must release the intercept.
  guides.emplace_back(Keys::GuideGreenSeedCultivate);
  const Ref<ArchivePanel> panel = Open(1);
  Settle(1.5);
  panel->ExecuteAfkSpin();
  RunUntilStill(panel);
  ASSERT_TRUE(panel->CanAfkStartCultivate());
  EXPECT_FALSE(Step());
  EXPECT_FALSE(IsBlocked());
}

TEST_F(SeedDrawGuideTest, StartThroughTheLiftedButtonClosesTheScreenAndLeavesNothingOnTheOverlay) {
  Account::Instance()->AccountSystemData->CompleteGuideTable.emplace_back(Keys::GuideGreenSeedSpin);
  const Ref<ArchivePanel> panel = Open(1);
  Settle(1.5);
  panel->ExecuteAfkSpin();
  RunUntilStill(panel);
  ASSERT_EQ(Step(), panel->GreenSeedCultivateGuideNode());
  // A Ref does not keep its node alive and turns false once the node is destroyed, which the check
  // after the tap relies on.
  const Ref<Node> start = Button("StartBtn").GetNode();
  // The screen closes itself in the tap; the guide's listener still runs after it and completes its step.
  Button("StartBtn").Clicked.Emit();
  Settle(0.6);
  EXPECT_TRUE(GuideMgr::Instance()->HasGuide(Keys::GuideGreenSeedCultivate));
  EXPECT_FALSE(Step());
  EXPECT_FALSE(Views().IsOpenedView(UIPanel::ArchivePanel));
  EXPECT_TRUE(Views().IsOpenedView(UIPanel::CardPanel));
  EXPECT_FALSE(start) << "the lifted button went with its screen";
  EXPECT_FALSE(IsBlocked());
  // The fixture began at GreenIntroDone, so this shows that Start moved the story on.
  EXPECT_EQ(QuestManager::Instance()->GetQuestVar(std::string(Keys::GreenStep)), int(InitStoryGreenStep::SeedSelected));
}

}  // namespace
}  // namespace sprout
