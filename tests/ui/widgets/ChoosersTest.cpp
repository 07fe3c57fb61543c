/*
 * Clicks through groups of three tabs and compares which ones show as chosen, written as a string
 * such as "010". Build places the controller beside the tabs and runs frames so that it can
 * collect them, and Click returns the state after each press. The groups' callbacks write to
 * notes, which gives the order of the reports.
 */
#include "support/Content.h"
#include "support/EngineTest.h"
#include "ui/widgets/choosers/ChooseController.h"
#include "ui/widgets/choosers/ChooseMultipleController.h"

namespace sprout {
namespace {

class ChoosersTest : public EngineTest {
 protected:
  void Build(const std::string& controller) {
    const std::string tab = R"(<Use template="parts/Tab" name="Tab"/>)";
    node = BuildNodes("<Node>" + controller + tab + tab + tab + "</Node>");
    RunFrames();
  }
  // Clicks, and answers which entries show as chosen, as in "010".
  std::string Click(int index) {
    node->Child(index)->GetComponent<Button>()->Clicked.Emit();
    std::string shown;
    for (const auto& tab : node->Children()) {
      shown += tab->FindDescendant("Chosen")->IsActiveSelf() ? '1' : '0';
    }
    return shown;
  }

  Ref<Node> node;
  std::string notes;
};

TEST_F(ChoosersTest, OneIsChosenAndAReadOnlyGroupOnlyReports) {
  Build(R"(<ChooseController IsAutoRefresh="true" IsAutoFirstSelect="true"/>)");
  const auto group = node->GetComponent<ChooseController>();
  EXPECT_EQ(group->CurChoose()->ChooseID(), 0);
  group->OnClickChooseEntity = [&](auto) { notes += "click "; };
  group->OnSelect = [&](auto) { notes += "select "; };
  EXPECT_EQ(Click(1), "010");
  EXPECT_EQ(Click(1), "010");
  group->IsReadonlyHandler = true;
  EXPECT_EQ(Click(2), "010");
  // Choosing the chosen tab again is reported as a selection too, while the read-only group
  // reports only the click.
  EXPECT_EQ(notes, "click select click select click ");
  group->UnSelectAll();
  EXPECT_EQ(Click(2), "000");
  // Read-only blocks clicks but not UnSelectAll, which clears the display and leaves CurChoose on
  // the last choice.
  EXPECT_EQ(group->CurChoose()->ChooseID(), 1);
}

TEST_F(ChoosersTest, SeveralAreChosenUpToTheLimit) {
  Build(R"(<ChooseMultipleController IsAutoRefresh="true" chooseMaxCount="2"/>)");
  const auto group = node->GetComponent<ChooseMultipleController>();
  group->OnChangeSelectList = [&] { notes += "change "; };
  group->OnClickInvalidChooseEntity = [&](auto) { notes += "invalid "; };
  Click(2);
  EXPECT_EQ(Click(0), "101");
  // The list follows the order of the tabs and not of the clicks, as 2 was chosen before 0.
  EXPECT_EQ(group->CurChooseList()[0]->ChooseID(), 0);
  // Two are already chosen, so the third is refused and reported as invalid without a change.
  EXPECT_EQ(Click(1), "101");
  EXPECT_EQ(Click(2), "100");
  EXPECT_EQ(notes, "change change invalid change ");

  group->IsSingleChoose = true;
  group->IsCanCancelSelect = true;
  EXPECT_EQ(Click(1), "010");
  EXPECT_EQ(Click(1), "000");
}

TEST_F(ChoosersTest, ASingleChoiceReportsOnlyOnceTheOthersAreOff) {
  Build(R"(<ChooseMultipleController IsAutoRefresh="true" IsSingleChoose="true"/>)");
  Click(2);
  std::string seen;
  node->Child(0)->GetComponent<ChooseEntity>()->OnSelectEvent.Add([&](int) {
    for (const auto& tab : node->Children()) {
      seen += tab->GetComponent<ChooseEntity>()->IsOn ? '1' : '0';
    }
  });
  EXPECT_EQ(Click(0), "100");
  // When the event fires, tab 2 is already off and tab 0 is not yet marked on. Three characters
  // also mean that it fired once.
  EXPECT_EQ(seen, "000");
}

}  // namespace

}  // namespace sprout
