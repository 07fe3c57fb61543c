/*
 * Follows a player into an expo: the ticket is priced, then paid, declined or lost for want of
 * gold, and a story asks for the choice. The state lives in the shared ResearchInstituteData.
 * MakeDue starts a cycle at a rank and ends its countdown, CacheExpoTicketSnapshot fixes fee and
 * edition, and confirming or declining then settles that ticket. The story flow and the wait for a
 * screen are tasks, which the tests drive with time, taps and views opened or closed by hand.
 */
#include "engine/flow/Task.h"
#include "game/startup/account/AccountGameData.h"
#include "home/economy/SystemScript.h"
#include "institute/expo/ExpoEntryFlowService.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "story/dialogue/StoryManager.h"
#include "story/dialogue/StorySystemAdapter.h"
#include "story/dialogue/StoryTypes.h"
#include "story/quests/FeatureUnlockFlow.h"
#include "support/Accounts.h"
#include "support/Finger.h"
#include "support/PanelTest.h"

namespace sprout {
namespace {

using enum EResearchRank;

class ExpoEntryFlowTest : public PanelTest {
 protected:
  ExpoEntryFlowTest() {
    LoadAccountAndStartClock();
    // Completing this intro is what starts the countdown of one run that the first test reads.
    FeatureUnlockFlow::CompleteFeatureIntro(FeatureUnlockFlow::Expo);
    _purse->Active();
  }
  // Pairs with Active in the constructor, so the purse does not go on listening after its test.
  ~ExpoEntryFlowTest() override { _purse->DeActive(); }

  static ResearchInstituteData& Data() { return ResearchInstituteMgr::Data(); }
  static AccountGameData& Game() { return *Account::Instance()->AccountGameData; }
  // The account changes gold by a difference: going from 1000 to 4000 passes 3000.
  static void SetGold(int64_t gold) { Game().OverlyCurrency(gold - Game().GoldCurrency(), false); }
  static bool IsOpen(std::string_view table) { return Views().IsOpenedView(table); }

  // The countdown has run out on a cycle that began at this rank.
  static void MakeDue(EResearchRank cycleRank) {
    Data().StartExpoCycle(cycleRank, 1);
    // Written last, so that the zero stands whatever countdown the new cycle has set.
    Data().DaysToExpo = 0;
  }

 private:
  // Takes the ticket's gold off the account, as the home does.
  std::shared_ptr<SystemScript> _purse = std::make_shared<SystemScript>();
};

TEST_F(ExpoEntryFlowTest, TheFeatureStartsACountdownOfOneRun) {
  EXPECT_EQ(Data().DaysToExpo, 1);
  EXPECT_FALSE(ExpoEntryFlowService::HasPendingExpoEntryFlow());
  Data().DaysToExpo = 0;
  EXPECT_TRUE(ExpoEntryFlowService::HasPendingExpoEntryFlow());
}

TEST_F(ExpoEntryFlowTest, TheTicketIsPricedOnceAtTheRankTheCycleBeganWith) {
  MakeDue(Silver);
  // The player has risen since the cycle began. The fee must still be Silver's 6000, so the two
  // ranks have to differ here.
  Data().CurrentRank = Gold;
  ExpoEntryFlowService::CacheExpoTicketSnapshot(Data());
  EXPECT_EQ(Data().PendingExpoTicketFee, 6000);
  EXPECT_EQ(Data().PendingExpoTicketFeeText, "6000 金币");
  EXPECT_EQ(Data().PendingExpoEdition, 1);
  EXPECT_TRUE(Data().PendingExpoNeedEnterConfirm);

  // A second look changes nothing for the same edition.
  Data().StartExpoCycle(Gold, 0);
  // The cycle's rank is Gold by now, but a ticket for edition 1 is already cached, so its fee
  // stays.
  ExpoEntryFlowService::CacheExpoTicketSnapshot(Data());
  EXPECT_EQ(Data().PendingExpoTicketFee, 6000);

  const std::shared_ptr<StoryCommonData> values = ExpoEntryFlowService::BuildExpoStoryCommonData(Data());
  EXPECT_EQ(values->GetIntegerValue("ExpoTicketFee"), 6000);
  EXPECT_EQ(values->GetIntegerValue("ExpoEdition"), 1);
  // The story names the rank at which the ticket was priced, although both the cycle and the
  // player stand at Gold.
  EXPECT_EQ((*values)["ExpoRankName"].ToText(), "白银");
  EXPECT_EQ((*values)["ExpoDisplayName"].ToText(), "新芽博览会");
  // A fee of zero is worded as free and not as an amount.
  EXPECT_EQ(ExpoEntryFlowService::GetExpoTicketFeeText(0), "免费");
}

TEST_F(ExpoEntryFlowTest, ConfirmingPaysOnceEvenWhenTappedTwice) {
  MakeDue(Bronze);
  SetGold(4000);
  // No ticket was cached beforehand, so confirming prices it first, then takes 3000 of the 4000
  // gold.
  ExpoEntryFlowService::ConfirmPendingExpoEntry();
  EXPECT_EQ(Game().GoldCurrency(), 1000);
  EXPECT_TRUE(IsOpen(UIPanel::AssessmentLoadingPanel));
  EXPECT_FALSE(Data().PendingExpoNeedEnterConfirm);
  EXPECT_EQ(Data().CurrentExpoEraId, 1);

  // Now short of the fee: the second tap must not take the paid entry for a player who cannot pay.
  ExpoEntryFlowService::ConfirmPendingExpoEntry();
  EXPECT_EQ(Game().GoldCurrency(), 1000);
  // Handling this tap as a lack of gold would begin a new cycle and clear the fee, as the next
  // test shows. The countdown at zero and the kept fee prove that the paid entry survived.
  EXPECT_EQ(Data().DaysToExpo, 0);
  EXPECT_EQ(Data().PendingExpoTicketFee, 3000);
  EXPECT_FALSE(IsOpen(UIPanel::CommonTipPanel));
}

TEST_F(ExpoEntryFlowTest, ShortOfGoldTheExpoIsLostAndANewCycleBegins) {
  MakeDue(Silver);
  Data().CurrentRank = Gold;
  // One gold short of the fee of 6000, the closest case that must fail.
  SetGold(5999);
  ExpoEntryFlowService::CacheExpoTicketSnapshot(Data());
  EXPECT_TRUE(ExpoEntryFlowService::TryHandleExpoInsufficientGold(Data()));
  // The new cycle takes the player's present rank, Gold, and its countdown of 17; a Bronze one
  // counts 15, as in the declining test.
  EXPECT_EQ(Data().DaysToExpo, 17);
  EXPECT_EQ(Data().ExpoCycleRankSnapshot, Gold);
  EXPECT_EQ(Data().PendingExpoTicketFee, 0);
  EXPECT_EQ(Game().GoldCurrency(), 5999);
  ASSERT_TRUE(IsOpen(UIPanel::CommonTipPanel));
  RunSeconds(MotionSeconds);
  const std::vector<std::string> texts = ShownTexts();
  EXPECT_NE(std::ranges::find(texts, "你当前金币不足，无法支付 6000 金币 的门票，本届将无法参赛。"), texts.end());
}

TEST_F(ExpoEntryFlowTest, DecliningKeepsTheEditionForTheNextExpo) {
  MakeDue(Bronze);
  ExpoEntryFlowService::CacheExpoTicketSnapshot(Data());
  // Fills in leftovers of the old cycle, so that the checks below can see them cleared.
  Data().BestPlantInCycle->cropId = 3;
  Data().CycleSCount = 4;
  Data().CachedExpoRankingFaces.push_back({});
  ExpoEntryFlowService::DeclinePendingExpoEntry();
  EXPECT_EQ(Data().DaysToExpo, 15);
  EXPECT_EQ(Data().BestPlantInCycle->cropId, 0);
  EXPECT_EQ(Data().CycleSCount, 0);
  EXPECT_TRUE(Data().CachedExpoRankingFaces.empty());
  EXPECT_EQ(Data().CurrentExpoEraId, 1);
  EXPECT_FALSE(Data().PendingExpoNeedEnterConfirm);

  MakeDue(Bronze);
  ExpoEntryFlowService::CacheExpoTicketSnapshot(Data());
  // Declining did not use up the edition, so the next ticket is for the first expo again.
  EXPECT_EQ(Data().PendingExpoEdition, 1);
}

TEST_F(ExpoEntryFlowTest, AnEntryConfirmedBeforeARestartGoesStraightToTheScreens) {
  MakeDue(Bronze);
  ExpoEntryFlowService::CacheExpoTicketSnapshot(Data());
  // Leaves the state a restart would find: the ticket is confirmed, but no screen of the expo is
  // open.
  Data().ConfirmPendingExpoTicket();
  const Task<bool> flow = ExpoEntryFlowService::PlayEntryConfirmAsync();
  EXPECT_FALSE(StoryManager::Instance()->IsPlaying());
  // No frame has run since the call, so the task opens the panel before its first wait.
  EXPECT_TRUE(IsOpen(UIPanel::AssessmentLoadingPanel));
  Views().CloseView(UIPanel::AssessmentLoadingPanel);
  RunSeconds(3);
  // No result screen has come and gone, so it still waits: there is no time-out.
  EXPECT_FALSE(flow.IsDone());
}

TEST_F(ExpoEntryFlowTest, TheConfirmationStoryNamesTheTicketAndItsFirstChoiceEnters) {
  // The story system is set up first, because this test plays the real confirmation story.
  StorySystemAdapter::InitializeStorySystem();
  MakeDue(Bronze);
  SetGold(3500);
  const Task<bool> flow = ExpoEntryFlowService::PlayEntryConfirmAsync();
  std::vector<std::string> seen;
  Ref<Node> menu;
  // Each turn waits a second, collects the texts on the screen and taps to go on, until the menu
  // of choices appears. The limit of 30 keeps a story that never reaches its menu from hanging the
  // test.
  for (int tap = 0; tap < 30; ++tap) {
    RunSeconds(1);
    for (const std::string& text : ShownTexts())
      seen.push_back(text);
    menu = NodeOf(UIPanel::StoryPanel, "Normal").FindDescendant("Menu");
    if (menu && menu->IsActiveInHierarchy()) break;
    Finger::Tap({540, 1300});
  }
  ASSERT_TRUE(menu && menu->IsActiveInHierarchy());
  const auto said = [&](std::string_view part) {
    return std::ranges::any_of(seen, [&](const std::string& text) { return text.find(part) != std::string::npos; });
  };
  EXPECT_TRUE(said("第1届新芽博览会"));
  EXPECT_TRUE(said("青铜段位收门票：3000 金币"));
  // A shown "[@" would be a placeholder that the ticket's values did not fill.
  EXPECT_FALSE(said("[@"));

  // The first caption found belongs to the first choice, which enters and takes 3000 of the 3500
  // gold.
  Finger::Tap(*menu->FindDescendant("Caption"));
  RunFrames(2);
  EXPECT_EQ(Game().GoldCurrency(), 500);
  EXPECT_TRUE(IsOpen(UIPanel::AssessmentLoadingPanel));
  Views().CloseView(UIPanel::AssessmentLoadingPanel);
  RunSeconds(1);
  // The entry is paid, and the flow waits for the expo's screens.
  EXPECT_FALSE(Data().PendingExpoNeedEnterConfirm);
  EXPECT_FALSE(flow.IsDone());
}

TEST_F(ExpoEntryFlowTest, AWaitForAScreenEndsOnlyOnceItHasOpenedAndClosed) {
  // The wait starts while the screen is closed, so it has to see an opening first; checking only
  // for a closed screen would end it at once.
  const Task<> wait = ExpoEntryFlowService::WaitForViewOpenAndClose(UIPanel::UserPanel);
  RunSeconds(5);
  EXPECT_FALSE(wait.IsDone());
  Views().OpenView(UIPanel::UserPanel);
  RunSeconds(MotionSeconds);
  EXPECT_FALSE(wait.IsDone());
  Views().CloseView(UIPanel::UserPanel);
  RunSeconds(MotionSeconds);
  EXPECT_TRUE(wait.IsDone());
}

}  // namespace
}  // namespace sprout
