/*
 * Checks the stage report, first its text helpers alone and then the real screen. A test writes
 * the stats before and after the stage into the record's PhaseContext and opens the report, which
 * shows the old values, pops up the whole-point changes, moves the numbers to the new values and
 * only then enables its buttons. The record's stage index places the pointer and, at the final
 * stage, switches the verdict and the background. Time passes only through RunFrames and
 * RunSeconds, so the waits in the tests have to match the report's own steps.
 */
#include "cultivation/engine/host/PlantFlowTransitionGuard.h"
#include "cultivation/screens/strategy/SubmintPlantPanel.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "plants/model/UserCultivateData.h"
#include "support/Accounts.h"
#include "support/PanelTest.h"
#include "ui/widgets/radar/RadarChartGraphic.h"

namespace sprout {
namespace {

PlantBaseData Stats(float appearance, float taste, float quality, float storage, float nutrition) {
  PlantBaseData stats;
  stats.Appearance = appearance;
  stats.Taste = taste;
  stats.Quality = quality;
  stats.Storage = storage;
  stats.Nutrition = nutrition;
  return stats;
}

TEST(SubmintPlantPanelTextTest, ChangesAndVerdictsCountWholePoints) {
  EXPECT_EQ(SubmintPlantPanel::ChangeLabelText(3), "<color=green>+3</color>");
  EXPECT_EQ(SubmintPlantPanel::ChangeLabelText(-1), "<color=red>-1</color>");
  EXPECT_EQ(SubmintPlantPanel::ChangeLabelText(0), "");
  struct Case {
    PlantBaseData before;
    PlantBaseData after;
    std::string_view verdict;
  };
  for (const Case& c : {
           // A fall of 0.3 across a whole point is a whole point down.
           Case{Stats(10.2f, 10, 10, 10, 10), Stats(9.9f, 10, 10, 10, 10), SubmintPlantPanel::DeclineVerdict},
           // A rise and a fall that cancel read as growth.
           Case{Stats(10, 10, 10, 10, 10), Stats(11, 9, 10, 10, 10), SubmintPlantPanel::GrowthVerdict},
           // Fractions that cross no whole point change nothing.
           Case{Stats(10.1f, 10, 10, 10, 10), Stats(10.9f, 10, 10, 10, 10), SubmintPlantPanel::GrowthVerdict},
       }) {
    // The cases agree with rounding each stat down and adding up the differences: 9 - 10 = -1 is a
    // decline, while +1 - 1 = 0 and 10 - 10 = 0 count as growth.
    EXPECT_EQ(SubmintPlantPanel::GrowthVerdictOf(c.before, c.after), c.verdict);
  }
}

// The stage report through its real layout, over a loaded account with a record.
class SubmintPlantPanelTest : public PanelTest {
 protected:
  SubmintPlantPanelTest() {
    LoadAccount();
    // Record() dereferences CultivateData, so a record has to be in place before a test body runs.
    Game().UpdateUserGrowthData(0);
  }

  static AccountGameData& Game() { return *Account::Instance()->AccountGameData; }
  static UserCultivateData& Record() { return *Game().CultivateData; }
  // Writes both ends of the animation directly, without applying a strategy, so that a test can
  // choose exact fractions. Call it before Open.
  static void SetStats(PlantBaseData before, PlantBaseData after) {
    Record().PhaseContext->PreStrategyData = before;
    Record().PhaseContext->PlantData = after;
  }
  static void Open() {
    Views().OpenView(UIPanel::SubmintPlantPanel);
    RunFrames();
  }
  static Node& Stat(std::string_view name) { return NodeOf(UIPanel::SubmintPlantPanel, name); }
  static std::string ValueOf(std::string_view name) { return Stat(name).Find("Value")->GetComponent<Label>()->Text(); }
  static bool AddShown(std::string_view name) { return Stat(name).Find("Add")->IsActiveSelf(); }
  static std::string AddText(std::string_view name) { return Stat(name).Find("Add")->GetComponent<Label>()->Text(); }
  static bool Interactable(std::string_view button) {
    return NodeOf(UIPanel::SubmintPlantPanel, button).GetComponent<Button>()->IsInteractable();
  }
  static std::string Verdict() { return NodeOf(UIPanel::SubmintPlantPanel, "Verdict").GetComponent<Label>()->Text(); }
};

TEST_F(SubmintPlantPanelTest, TheChangesPopUpAfterASecondAndThenTheNumbersMove) {
  // A transition is begun by hand so that the check after Open shows that opening the report ends
  // it.
  PlantFlowTransitionGuard::Begin();
  // In whole points Appearance goes from 10 to 9, Taste from 20 to 23 and Quality stays at 30,
  // since 30.7 rounds down. That gives the labels -1 and +3, none for Quality, and a sum of +2,
  // hence the growth verdict.
  SetStats(Stats(10.2f, 20, 30, 40, 50), Stats(9.9f, 23.5f, 30.7f, 40, 50));
  Open();
  EXPECT_FALSE(PlantFlowTransitionGuard::IsTransitioning());
  EXPECT_EQ(ValueOf("Appearance"), "10");
  EXPECT_FALSE(AddShown("Appearance"));
  EXPECT_FALSE(Interactable("Submit"));
  EXPECT_FALSE(Interactable("Quit"));
  // Just past the one-second wait: the labels are up while the numbers still show the old values.
  RunSeconds(1.05);
  EXPECT_TRUE(AddShown("Appearance"));
  EXPECT_EQ(AddText("Appearance"), "<color=red>-1</color>");
  EXPECT_EQ(AddText("Taste"), "<color=green>+3</color>");
  EXPECT_FALSE(AddShown("Quality"));
  EXPECT_FALSE(AddShown("Storage"));
  EXPECT_EQ(ValueOf("Taste"), "20");
  // The first 0.8 s is the time the labels stay before anything moves, the second the movement of
  // the numbers. Without labels the first part falls away, as the next test shows.
  RunSeconds(0.8 + 0.8);
  EXPECT_EQ(ValueOf("Appearance"), "9");
  EXPECT_EQ(ValueOf("Taste"), "23");
  EXPECT_TRUE(Interactable("Submit"));
  EXPECT_TRUE(Interactable("Bag"));
  EXPECT_TRUE(Interactable("Quit"));
  EXPECT_EQ(Verdict(), SubmintPlantPanel::GrowthVerdict);
  RunSeconds(0.6);
  auto& chart = *NodeOf(UIPanel::SubmintPlantPanel, "Chart").GetComponent<RadarChartGraphic>();
  // The chart takes the whole points too: 23, although the stat is 23.5. Index 1 is Taste.
  EXPECT_FLOAT_EQ(chart.GetValue(1), 23);
}

TEST_F(SubmintPlantPanelTest, WithoutAWholeChangeNoLabelShowsAndTheNumbersMoveAtOnce) {
  // Both 10 and 10.5 count as 10, so there is no label to wait for and the buttons are ready after
  // 1.05 + 0.8 s, where the test above runs 0.8 s longer.
  SetStats(Stats(10, 10, 10, 10, 10), Stats(10.5f, 10, 10, 10, 10));
  Open();
  RunSeconds(1.05);
  for (std::string_view name : {"Appearance", "Taste", "Quality", "Storage", "Nutrition"})
    EXPECT_FALSE(AddShown(name));
  RunSeconds(0.8);
  EXPECT_TRUE(Interactable("Submit"));
}

TEST_F(SubmintPlantPanelTest, ClosingDuringTheWaitsLeavesTheViewAlone) {
  // The change of +4 puts a label up, so the close at 1.05 s falls before the numbers start
  // towards 14.
  SetStats(Stats(10, 10, 10, 10, 10), Stats(14, 10, 10, 10, 10));
  Open();
  RunSeconds(1.05);
  ASSERT_TRUE(AddShown("Appearance"));
  Views().CloseView(UIPanel::SubmintPlantPanel);
  RunSeconds(0.05);
  // Still in sight while it leaves: nothing moves on.
  EXPECT_EQ(ValueOf("Appearance"), "10");
  EXPECT_FALSE(Interactable("Submit"));
}

TEST_F(SubmintPlantPanelTest, TheStageIndexPlacesThePointerEvenAtTheFinalStage) {
  Record().CurrentStageIndex = 2;
  Open();
  const Vec2 growth = NodeOf(UIPanel::SubmintPlantPanel, "Growth").AnchoredPosition();
  EXPECT_EQ(NodeOf(UIPanel::SubmintPlantPanel, "Pointer").AnchoredPosition(), growth);
  Record().CurrentStageIndex = 3;
  ASSERT_TRUE(Record().HasFinalStage());
  // Opened over the report that is still showing, so this second call has to place the pointer and
  // choose the verdict and background afresh.
  Open();
  EXPECT_EQ(NodeOf(UIPanel::SubmintPlantPanel, "Pointer").AnchoredPosition(),
            NodeOf(UIPanel::SubmintPlantPanel, "Maturity").AnchoredPosition());
  EXPECT_EQ(Verdict(), SubmintPlantPanel::FinalStageVerdict);
  EXPECT_TRUE(NodeOf(UIPanel::SubmintPlantPanel, "EndBg").IsActiveSelf());
  EXPECT_FALSE(NodeOf(UIPanel::SubmintPlantPanel, "Bg").IsActiveSelf());
  // Content has to move along with the switch, because a child of the inactive Bg would not be
  // shown.
  EXPECT_EQ(NodeOf(UIPanel::SubmintPlantPanel, "Content").Parent().Get(), &NodeOf(UIPanel::SubmintPlantPanel, "EndBg"));
}

TEST_F(SubmintPlantPanelTest, QuitClosesTheReport) {
  Open();
  // Quit is not interactable during the report's first waits. Two seconds outlast the 1.85 s that
  // a report without whole changes needs.
  RunSeconds(2);
  NodeOf(UIPanel::SubmintPlantPanel, "Quit").GetComponent<Button>()->Clicked.Emit();
  RunSeconds(MotionSeconds);
  EXPECT_FALSE(Views().IsOpenedView(UIPanel::SubmintPlantPanel));
}

}  // namespace
}  // namespace sprout
