/*
 * Opens the seed selection screen over a loaded account and plays one choice through it: a clicked
 * cell becomes the marked one, the Select button appears, and pressing that closes the screen.
 * Both helpers look the view up anew on each call, so they read whatever is open at that moment.
 */
#include "cultivation/screens/strategy/MvpSeedSelectPanel.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "framework/tables/RofManagerConfig.h"
#include "support/Accounts.h"
#include "support/PanelTest.h"

namespace sprout {
namespace {

class MvpSeedSelectPanelTest : public PanelTest {
 protected:
  MvpSeedSelectPanelTest() { LoadAccount(); }

  static Ref<MvpSeedSelectPanel> Panel() {
    // Null when the lookup finds no view, so a test may dereference the result only after opening
    // the screen.
    const auto view = Views().GetView(UIPanel::MvpSeedSelectPanel);
    return view ? view->GetNode().GetComponent<MvpSeedSelectPanel>() : nullptr;
  }
  static std::vector<Ref<SeedSelectCell>> Cells() {
    return NodeOf(UIPanel::MvpSeedSelectPanel, "List").GetComponentsInChildren<SeedSelectCell>();
  }
};

TEST_F(MvpSeedSelectPanelTest, ATappedCropIsMarkedAndThenSelectCloses) {
  Views().OpenView(UIPanel::MvpSeedSelectPanel);
  RunSeconds(MotionSeconds);
  EXPECT_EQ(Panel()->Crops().size(), RofManagerConfig::Instance()->RofCropsTable()->GetAllRow().size());
  Node& select = NodeOf(UIPanel::MvpSeedSelectPanel, "Select");
  EXPECT_FALSE(select.IsActiveSelf());
  const std::vector<Ref<SeedSelectCell>> cells = Cells();
  // Stops the test when fewer than two cells exist, because cells 0 and 1 are read below.
  ASSERT_GE(cells.size(), 2u);
  EXPECT_EQ(cells[0]->Row()->Name, "番茄");

  Panel()->OnClickCell(*cells[1]);
  EXPECT_TRUE(select.IsActiveSelf());
  // The cells are fetched again and all of them checked, so a mark left on a cell other than index
  // 1 fails too.
  for (const Ref<SeedSelectCell>& cell : Cells()) {
    EXPECT_EQ(cell->GetNode().Find("Chosen")->IsActiveSelf(), cell->Index == 1) << cell->Index;
  }
  select.GetComponent<Button>()->Clicked.Emit();
  RunSeconds(MotionSeconds);
  EXPECT_FALSE(Views().IsOpenedView(UIPanel::MvpSeedSelectPanel));
}

}  // namespace
}  // namespace sprout
