/*
 * Drives the two screens between the end of a run and its result in simulated seconds, and checks
 * what each one opens next. The loading panel passes on by itself after a short wait: to the
 * result while the account holds a run, and to the competition once that run is judged and the
 * expo is due. The pending panel moves on only when the player taps, speaker by speaker. Closing
 * either one early must leave the result unopened.
 */
#include "autoplay/RunPlayer.h"
#include "cultivation/engine/host/PlantFlowTransitionGuard.h"
#include "game/startup/account/AccountGameData.h"
#include "institute/assessment/EvaluationPendingPanel.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "plants/model/UserCultivateData.h"
#include "story/dialogue/StorySystemAdapter.h"
#include "story/quests/FeatureUnlockFlow.h"
#include "support/Accounts.h"
#include "support/PanelTest.h"

namespace sprout {
namespace {

class AssessmentTransitTest : public PanelTest {
 protected:
  AssessmentTransitTest() { LoadAccountAndStartClock(); }

  // Puts an unjudged run on the account, which is where the panels opened afterwards find it.
  static void GiveRun() { Account::Instance()->AccountGameData->CultivateData = NewSeededRun(2); }
  static bool IsOpen(std::string_view table) { return Views().IsOpenedView(table); }
  static void Tap(std::string_view name) {
    NodeOf(UIPanel::EvaluationPendingPanel, name).GetComponent<Button>()->Clicked.Emit();
  }
  static std::string Speaker() {
    return NodeOf(UIPanel::EvaluationPendingPanel, "Name").FindDescendant("Text")->GetComponent<Label>()->Text();
  }
};

TEST_F(AssessmentTransitTest, TheTransitLeadsToTheResultUnlessTheExpoIsDueWithNoRunToJudge) {
  FeatureUnlockFlow::CompleteFeatureIntro(FeatureUnlockFlow::Expo);
  // Zero days make the expo due from the start, so the first transit shows that a run still
  // waiting for judgement comes before it.
  ResearchInstituteMgr::Data().DaysToExpo = 0;
  GiveRun();
  PlantFlowTransitionGuard::Begin();
  Views().OpenView(UIPanel::AssessmentLoadingPanel);
  EXPECT_FALSE(PlantFlowTransitionGuard::IsTransitioning());
  RunSeconds(0.3);
  EXPECT_TRUE(IsOpen(UIPanel::AssessmentLoadingPanel));
  RunSeconds(0.3);
  EXPECT_FALSE(IsOpen(UIPanel::AssessmentLoadingPanel));
  EXPECT_TRUE(IsOpen(UIPanel::EvaluationResultPanel));
  Views().CloseAllView();
  RunSeconds(MotionSeconds);

  // The run has been judged, so now the expo is entered, and its ceremony begins with the stories of the table.
  StorySystemAdapter::InitializeStorySystem();
  Views().OpenView(UIPanel::AssessmentLoadingPanel);
  RunSeconds(0.6);
  EXPECT_FALSE(IsOpen(UIPanel::EvaluationResultPanel));
  EXPECT_TRUE(IsOpen(UIPanel::CompetitionPanel));
}

TEST_F(AssessmentTransitTest, AClosedTransitOpensNothing) {
  GiveRun();
  Views().OpenView(UIPanel::AssessmentLoadingPanel);
  // The hand-over falls between 0.3 and 0.6 seconds, as the first test measures, so a close at 0.2
  // comes before it.
  RunSeconds(0.2);
  Views().CloseView(UIPanel::AssessmentLoadingPanel);
  RunSeconds(1);
  EXPECT_FALSE(IsOpen(UIPanel::EvaluationResultPanel));
  EXPECT_TRUE(Account::Instance()->AccountGameData->CultivateData);
}

TEST_F(AssessmentTransitTest, EachJudgeWaitsForNextAndTheHostHandsOverToTheResult) {
  GiveRun();
  Views().OpenView(UIPanel::EvaluationPendingPanel);
  const Ref<EvaluationPendingPanel> panel =
      Views().GetViewModule<EvaluationPendingPanel>(UIPanel::EvaluationPendingPanel);
  ASSERT_EQ(panel->Verdicts().size(), 4U);
  for (const ActorResponseData& verdict : panel->Verdicts()) {
    EXPECT_FALSE(verdict.Texts.front().empty()) << verdict.Name;
  }
  RunSeconds(1.8);
  std::vector<std::string> speakers;
  // Five turns for four verdicts: the fifth speaker is the host, and the tap on the host's line
  // brings up Close.
  for (int judge = 0; judge < 5; ++judge) {
    speakers.push_back(Speaker());
    RunSeconds(3);
    // Nobody moves on without the player.
    EXPECT_EQ(Speaker(), speakers.back());
    Tap("Next");
    RunSeconds(0.6);
  }
  EXPECT_EQ(speakers.front(), panel->Verdicts().front().Name);
  EXPECT_EQ(speakers.back(), "主持人");
  EXPECT_TRUE(NodeOf(UIPanel::EvaluationPendingPanel, "Close").IsActiveInHierarchy());
  Tap("Close");
  RunSeconds(MotionSeconds);
  EXPECT_FALSE(IsOpen(UIPanel::EvaluationPendingPanel));
  EXPECT_TRUE(IsOpen(UIPanel::EvaluationResultPanel));
}

TEST_F(AssessmentTransitTest, ClosingThePendingScreenMidLineStopsTheShow) {
  GiveRun();
  Views().OpenView(UIPanel::EvaluationPendingPanel);
  // The same wait after which the test above reads its first speaker, so the close falls into that
  // speaker's turn.
  RunSeconds(1.8);
  Views().CloseView(UIPanel::EvaluationPendingPanel);
  RunSeconds(3);
  EXPECT_FALSE(IsOpen(UIPanel::EvaluationResultPanel));
}

}  // namespace
}  // namespace sprout
