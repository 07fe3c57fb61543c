/*
 * Drives the strategy choice from opening to submit and checks what it leaves in the account and
 * the record. Opening reads the record for stats, stage and last strategy and locks the back
 * button until the enter animation is over. A submit compares gold with cost before it charges,
 * logs the use and goes on to the result screen, with PlantFlowTransitionGuard marking the move.
 * The tests prepare the account before Open where the panel reads it at opening, and then compare
 * gold, log and research points. Time passes only through RunFrames and RunSeconds.
 */
#include <algorithm>

#include "cultivation/engine/host/PlantFlowTransitionGuard.h"
#include "cultivation/screens/strategy/ActiveStateController.h"
#include "cultivation/screens/strategy/MvpHomePanel.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "home/achievements/AchievementMgr.h"
#include "home/economy/SystemScript.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "plants/model/UserCultivateData.h"
#include "plants/strategy/PlantStrategySystem.h"
#include "support/Accounts.h"
#include "support/LogCheck.h"
#include "support/PanelTest.h"
#include "ui/widgets/buttons/QButton.h"
#include "ui/widgets/choosers/ChooseEntity.h"

namespace sprout {
namespace {

using ::testing::ElementsAre;

// The strategy choice through its real layout, over a loaded account with a fresh record.
class MvpHomePanelTest : public PanelTest {
 protected:
  MvpHomePanelTest() {
    LoadAccount();
    // Creates the record that Record and the panel read, so it has to follow the loading of the
    // account and come before any Open.
    Game().UpdateUserGrowthData(0);
    // The currency listener that start-up makes.
    _currencies->Active();
  }
  // The listener is taken down with the fixture, or it would go on reacting to currency changes in
  // the next test.
  ~MvpHomePanelTest() override { _currencies->DeActive(); }

  std::shared_ptr<SystemScript> _currencies = std::make_shared<SystemScript>();

  static AccountGameData& Game() { return *Account::Instance()->AccountGameData; }
  static UserCultivateData& Record() { return *Game().CultivateData; }
  // With settle the enter animation is run past its end, and the back button is free. Without it
  // the panel is returned while still animating.
  static Ref<MvpHomePanel> Open(bool settle = true) {
    Views().OpenView(UIPanel::MvpHomePanel);
    if (settle) RunSeconds(MvpHomePanel::EnterAnimationDuration + 0.1);
    return Panel();
  }
  // Null when the panel has no view, so a test that uses the result directly must have opened the
  // panel first.
  static Ref<MvpHomePanel> Panel() {
    const auto view = Views().GetView(UIPanel::MvpHomePanel);
    return view ? view->GetNode().GetComponent<MvpHomePanel>() : nullptr;
  }
  static bool IsShown(std::string_view name) { return NodeOf(UIPanel::MvpHomePanel, name).IsActiveSelf(); }
  static bool BackInteractable() {
    return NodeOf(UIPanel::MvpHomePanel, "Back").GetComponent<Button>()->IsInteractable();
  }
  static std::string Chosen() { return Panel()->Chooser()->GetCurrentSelectedStrategy().value_or("<none>"); }
  // Takes the name of the card's node, such as "Blue", while Chosen answers with the strategy's
  // name, "BLUE".
  static void Choose(std::string_view card) {
    NodeOf(UIPanel::MvpHomePanel, card).GetComponent<ChooseEntity>()->OnSelectClick();
    RunFrames();
  }
};

TEST_F(MvpHomePanelTest, ItShowsTheRecordsStatsAndStageAndChoosesGreenByDefault) {
  Open();
  const PlantBaseData stats = Record().PlantAttributes();
  EXPECT_EQ(NodeOf(UIPanel::MvpHomePanel, "Stage").GetComponent<Label>()->Text(), "幼苗期");
  EXPECT_EQ(NodeOf(UIPanel::MvpHomePanel, "Header").Find("Name")->GetComponent<Label>()->Text(), "番茄");
  const Label& appearance = *NodeOf(UIPanel::MvpHomePanel, "Appearance").Find("Value")->GetComponent<Label>();
  // The label shows the value cut to a whole number, not rounded.
  EXPECT_EQ(appearance.Text(), std::to_string(int(stats.Appearance)));
  EXPECT_EQ(Chosen(), "GREEN");
  // The mask covers the cards that are not chosen, so the chosen one is the card without it.
  EXPECT_FALSE(NodeOf(UIPanel::MvpHomePanel, "Green").Find("Mask")->IsActiveSelf());
  EXPECT_TRUE(NodeOf(UIPanel::MvpHomePanel, "Blue").Find("Mask")->IsActiveSelf());
}

TEST_F(MvpHomePanelTest, TheLastStrategyOfTheRecordIsChosenAtOpening) {
  // Set before Open, since the panel takes its first choice from the record while opening.
  Record().PhaseContext->CurrentStrategyName = "RED";
  Open();
  EXPECT_EQ(Chosen(), "RED");
  Choose("Blue");
  EXPECT_EQ(Chosen(), "BLUE");
  EXPECT_TRUE(NodeOf(UIPanel::MvpHomePanel, "Red").Find("Mask")->IsActiveSelf());
  EXPECT_FALSE(NodeOf(UIPanel::MvpHomePanel, "Blue").Find("Mask")->IsActiveSelf());
}

TEST_F(MvpHomePanelTest, TheBackButtonWaitsForTheEnterAnimationOfTheLatestOpening) {
  Open(false);
  EXPECT_TRUE(Panel()->IsEnterAnimating());
  EXPECT_FALSE(BackInteractable());
  RunSeconds(0.5);
  // A close and a new opening within the first second: the first wait is stale.
  Views().CloseView(UIPanel::MvpHomePanel);
  RunSeconds(MotionSeconds);
  Open(false);
  // At least 1.2 seconds after the first opening its wait would have ended, but the second is only
  // 0.7 seconds old. A wait that did not check which opening it belongs to would free the button
  // here.
  RunSeconds(0.7);
  EXPECT_TRUE(Panel()->IsEnterAnimating());
  EXPECT_FALSE(BackInteractable());
  // Now 1.1 seconds after the second opening, the wait that counts has ended.
  RunSeconds(0.4);
  EXPECT_FALSE(Panel()->IsEnterAnimating());
  EXPECT_TRUE(BackInteractable());
}

TEST_F(MvpHomePanelTest, OnlyTheColourWhoseNextUseFiresItsBondNamesIt) {
  // Red and blue both stand at two uses, so the next would be the third for either. That completes
  // red's bond but not blue's, and green has no uses at all: the threshold belongs to the colour.
  Record().StrategyLog.Set("RED", 2);
  Record().StrategyLog.Set("BLUE", 2);
  Open();
  const Label& red = *NodeOf(UIPanel::MvpHomePanel, "Red").Find("Face/Bond/SkillName")->GetComponent<Label>();
  EXPECT_TRUE(red.GetNode().IsActiveInHierarchy());
  EXPECT_EQ(red.Text(), "极限共鸣");
  EXPECT_FALSE(NodeOf(UIPanel::MvpHomePanel, "Blue").Find("Face/Bond")->IsActiveSelf());
  EXPECT_FALSE(NodeOf(UIPanel::MvpHomePanel, "Green").Find("Face/Bond")->IsActiveSelf());
}

TEST_F(MvpHomePanelTest, ARestrictionShowsOneCardAndChoosesItAndTheResetKeepsTheChoice) {
  Open();
  // Green was chosen at opening and its card is about to disappear. The restriction must move the
  // choice as well, or a submit would use a strategy that cannot be seen.
  Panel()->ApplyInitStoryBlueRestriction();
  EXPECT_FALSE(IsShown("Green"));
  EXPECT_TRUE(IsShown("Blue"));
  EXPECT_FALSE(IsShown("Red"));
  EXPECT_EQ(Chosen(), "BLUE");
  Panel()->ResetInitStoryStrategyLimit();
  EXPECT_TRUE(IsShown("Green") && IsShown("Blue") && IsShown("Red"));
  // Lifting the restriction brings the cards back but does not return to green.
  EXPECT_EQ(Chosen(), "BLUE");
}

TEST_F(MvpHomePanelTest, WithTooLittleGoldNothingIsChargedAndTheScreenStays) {
  Game().MvpStrategyLevels["GREEN"] = 1;
  const int cost = PlantStrategySystem::Instance()->GetStrategyCost("GREEN", 1);
  // A free strategy would make the case empty, since no amount of gold could then be too little.
  ASSERT_GT(cost, 0);
  // The call takes a change, not a new balance. With a cost of 50 and 120 gold it passes -71 and
  // leaves 49, one short.
  Game().OverlyCurrency(cost - 1 - int(Game().GoldCurrency()), false);
  Open();
  Panel()->OnSubmitClick();
  RunFrames();
  EXPECT_TRUE(Views().IsOpenedView(UIPanel::MvpHomePanel));
  EXPECT_EQ(Game().GoldCurrency(), cost - 1);
  EXPECT_EQ(Record().StrategyLog.GetValue("GREEN"), 0);
  // A refused submit has to release both the button and the guard, or the player could not try
  // again after choosing another strategy.
  EXPECT_TRUE(NodeOf(UIPanel::MvpHomePanel, "Submit").GetComponent<QButton>()->IsInteractable());
  EXPECT_FALSE(PlantFlowTransitionGuard::IsTransitioning());
}

TEST_F(MvpHomePanelTest, GoldEqualToTheCostIsEnoughAndTheRunGoesOnToTheResultScreen) {
  // Until the result screen is among the panels, opening it only warns.
  const std::vector<std::string> tables = AllTables();
  // The warning is expected only where the panel is absent from the tables; otherwise the opening
  // succeeds and none is due.
  if (std::ranges::find(tables, UIPanel::PlantAnimHudPanel) == tables.end()) ExpectWarning("PlantAnimHudPanel");
  Game().MvpStrategyLevels["GREEN"] = 1;
  const int cost = PlantStrategySystem::Instance()->GetStrategyCost("GREEN", 1);
  // Leaves exactly the cost, the edge of the comparison: a strict one would refuse this submit.
  // The balance of 0 afterwards shows the full price was taken.
  Game().OverlyCurrency(cost - int(Game().GoldCurrency()), false);
  Open();
  Panel()->OnSubmitClick();
  RunSeconds(MotionSeconds);
  EXPECT_FALSE(Views().IsOpenedView(UIPanel::MvpHomePanel));
  EXPECT_EQ(Game().GoldCurrency(), 0);
  EXPECT_EQ(Record().StrategyLog.GetValue("GREEN"), 1);
  // The result screen commits the stage as it plays it; the choice does not.
  if (std::ranges::find(tables, UIPanel::PlantAnimHudPanel) == tables.end()) {
    EXPECT_EQ(Record().CurrentStageIndex, 0);
  } else {
    EXPECT_TRUE(Views().IsOpenedView(UIPanel::PlantAnimHudPanel));
  }
  // Unlike after a refusal, the guard is still held here: the move goes on past the closing of
  // this panel.
  EXPECT_TRUE(PlantFlowTransitionGuard::IsTransitioning());
}

// With the default production: coefficient 2, green k 1 and s 0.25, blue k 0.7 and s 0.15, stage weights 1, 2, 3.
TEST_F(MvpHomePanelTest, BaseResearchPointsRoundEachTermHalfToEvenAndRedEarnsNone) {
  Open();
  ResearchInstituteData& institute = ResearchInstituteMgr::Data();
  // Set to 0 so that the count checked at the end comes from these picks alone.
  institute.TodayStageCount = 0;
  PhaseExecutionContext& context = *Record().PhaseContext;
  std::vector<int> earned;
  for (std::string_view name : {"GREEN", "GREEN", "GREEN", "BLUE", "RED"}) {
    // The points add up in the context, so each pick is measured as a difference.
    const int before = context.TechPoint;
    Panel()->OnStrategyButtonClick(name);
    earned.push_back(context.TechPoint - before);
  }
  // Green: 2 + round(0.5), 2 + round(1), 2 + round(1.5); blue: round(1.4) + round(0.3).
  EXPECT_THAT(earned, ElementsAre(2, 3, 4, 1, 0));
  // Four of the five picks are counted. Red earns nothing and leaves the counter as it was.
  EXPECT_EQ(institute.TodayStageCount, 4);
  // The green bond fired at the third use only.
  EXPECT_EQ(AchievementMgr::Instance()->GetAchieveCount(AchievementCode::UseNatureProtocolCount), 1);
  // A single blue use does not complete its bond.
  EXPECT_EQ(AchievementMgr::Instance()->GetAchieveCount(AchievementCode::UsePrecisionProtocolCount), 0);
  // A tip carries the points and the colour, here 2 for the first green and 1 for blue. Other
  // picks add tips of their own, so the list is only required to contain these two.
  EXPECT_THAT(context.TriggeredSkillTips, ::testing::IsSupersetOf({"RP|2|GREEN|0|基础科研", "RP|1|BLUE|0|基础科研"}));
}

TEST_F(MvpHomePanelTest, ALaterStageWeighsTheFirstTerm) {
  Record().CurrentStageIndex = 2;
  ResearchInstituteMgr::Data().TodayStageCount = 0;
  Record().StrategyLog.Set("BLUE", 1);
  // Stage index 2 has weight 3: 2 * 0.7 * 3 = 4.2 rounds to 4, and the one logged use adds
  // round(0.3) = 0. If the weight reached the second term too, 0.9 would round to 1 and the result
  // would be 5.
  EXPECT_EQ(MvpHomePanel::CalculateBaseTechPoint(Record(), "BLUE", 0), 4);
  EXPECT_EQ(MvpHomePanel::CalculateBaseTechPoint(Record(), "RED", 0), 0);
  // An unknown strategy name earns nothing, like red.
  EXPECT_EQ(MvpHomePanel::CalculateBaseTechPoint(Record(), "PURPLE", 0), 0);
}

TEST_F(MvpHomePanelTest, WithoutARecordTheSubmitChargesNothingAndTheScreenStays) {
  Open();
  const int gold = int(Game().GoldCurrency());
  // The record is taken away after the opening, which needs it, so the submit is the step that
  // finds it missing.
  Game().CultivateData = nullptr;
  ExpectWarning("没有培育记录");
  Panel()->OnSubmitClick();
  RunFrames();
  EXPECT_TRUE(Views().IsOpenedView(UIPanel::MvpHomePanel));
  EXPECT_EQ(int(Game().GoldCurrency()), gold);
  EXPECT_FALSE(PlantFlowTransitionGuard::IsTransitioning());
  // The early way out must free the button and the guard just as a refusal for lack of gold does.
  EXPECT_TRUE(NodeOf(UIPanel::MvpHomePanel, "Submit").GetComponent<QButton>()->IsInteractable());
}

TEST_F(MvpHomePanelTest, ASkillAboveTheSavedLevelIsSkippedInEveryPhase) {
  Open();
  PhaseExecutionContext& context = *Record().PhaseContext;
  // A copy, taken before the calls, while context refers to the live data. With a reference the
  // last comparison would hold whatever the skill did.
  const PlantBaseData stats = context.PlantData;
  for (int phase = 1; phase <= 3; ++phase) {
    // The same line is logged in each phase, so the count before the call is kept and exactly one
    // more is expected.
    const int before = CountLogged("[技能拦截] 忽略 [光合增产]：需要协议达到 Lv3，当前仅 Lv2");
    // The saved level passed in is 2 and the skill needs 3, so the call must stop before its
    // effects: no tip, no research points, and the appearance unchanged.
    Panel()->SpecialSkill(Record(), "GREEN", phase, 2);
    EXPECT_EQ(CountLogged("[技能拦截] 忽略 [光合增产]：需要协议达到 Lv3，当前仅 Lv2"), before + 1) << phase;
  }
  EXPECT_TRUE(context.TriggeredSkillTips.empty());
  EXPECT_EQ(context.TechPoint, 0);
  EXPECT_EQ(context.PlantData.Appearance, stats.Appearance);
}

}  // namespace
}  // namespace sprout
