/*
 * Runs the panel on simulated time and checks when it closes and how often its opener is called
 * back. Open passes a callback that raises Closed, so a test can read the panel's state and the
 * number of calls side by side.
 */
#include "cultivation/screens/settlement/CultivateLoadingPanel.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "support/PanelTest.h"
#include "ui/widgets/radar/RadarChartGraphic.h"

namespace sprout {
namespace {

class CultivateLoadingPanelTest : public PanelTest {
 protected:
  void Open() {
    Views().OpenView(UIPanel::CultivateLoadingPanel, SW_ViewData(Callback<>([this] { ++Closed; })));
    RunFrames();
  }
  static bool IsOpen() { return Views().IsOpenedView(UIPanel::CultivateLoadingPanel); }
  static std::string Tip() { return NodeOf(UIPanel::CultivateLoadingPanel, "Tip").GetComponent<Label>()->Text(); }

  int Closed = 0;
};

TEST_F(CultivateLoadingPanelTest, ItClosesItselfAfterItsSequenceAndTheOpenerHearsItOnce) {
  Open();
  RunSeconds(4.5);
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(Closed, 0);
  EXPECT_EQ(Tip(), CultivateLoadingPanel::TipLine);
  RunSeconds(1);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(Closed, 1);
  RunSeconds(2);
  EXPECT_EQ(Closed, 1);
}

TEST_F(CultivateLoadingPanelTest, ClosingItDuringTheSwellWakesTheOpenerAndStopsTheSequence) {
  Open();
  RunSeconds(1.2);
  Views().CloseView(UIPanel::CultivateLoadingPanel);
  RunSeconds(MotionSeconds);
  EXPECT_EQ(Closed, 1);
  RunSeconds(5);
  EXPECT_EQ(Closed, 1);
  EXPECT_FALSE(IsOpen());
}

TEST_F(CultivateLoadingPanelTest, ReopeningLetsOnlyTheNewSequenceCloseThePanel) {
  Open();
  RunSeconds(2);
  // A second opening of the open panel starts its sequence again.
  Open();
  // By now 5.5 seconds have passed since the first opening, enough for the first sequence to have
  // closed the panel. Its being open shows that the second opening replaced that sequence.
  RunSeconds(3.5);
  EXPECT_TRUE(IsOpen());
  RunSeconds(2);
  EXPECT_FALSE(IsOpen());
}

}  // namespace
}  // namespace sprout
