/*
 * Opens the panels one after another and checks what should hold for them all: texts fit, assets
 * and glyphs are found, and focus and drawing order are right. The parameterised tests run at two
 * window heights and take their panels from AllTables and SamplesOf, so a new panel is covered
 * once it is listed there. The last test opens and closes panels at random and compares the
 * controller with a list the test keeps for itself.
 */
#include <set>

#include "engine/assets/Packages.h"
#include "engine/core/Screen.h"
#include "engine/scene/SceneTree.h"
#include "engine/system/Random.h"
#include "engine/text/TextStats.h"
#include "engine/ui/graphics/GraphicQueries.h"
#include "playtest/Sight.h"
#include "support/PanelSamples.h"
#include "support/PanelTest.h"

namespace sprout {
namespace {

class EveryPanelTest : public PanelTest, public testing::WithParamInterface<int> {
 protected:
  // The window is sized before any panel opens, so each one is laid out for this height from the
  // start.
  EveryPanelTest() { Screen::Get().SetWindowPixels({1080, GetParam()}); }

  static void ExpectNothingClippedOrMissing() {
    for (const SeenText& text : SeeTexts()) {
      EXPECT_FALSE(text.Overflows) << text.Path << ": " << text.Text;
    }
    EXPECT_EQ(Packages::Get().MissingCount(), 0);
    EXPECT_THAT(TextStats::Get().MissingGlyphs, testing::IsEmpty());
  }
};

TEST_P(EveryPanelTest, OpensAndCloses) {
  // With no tables the loop below would pass without checking anything.
  ASSERT_FALSE(AllTables().empty());
  for (const std::string& table : AllTables()) {
    SCOPED_TRACE(table);
    for (const PanelSample& open : SamplesOf(table)) {
      open();
      const Ref<SW_AbstractView> view = Views().GetView(table);
      ASSERT_TRUE(view);
      // The look is repeated a second later to catch text that appears or grows after the opening
      // motion.
      for (const double seconds : {MotionSeconds, 1.0}) {
        RunSeconds(seconds);
        ExpectNothingClippedOrMissing();
      }
      Views().CloseAllView();
      RunSeconds(2);
      // A closed view may be destroyed or just kept inactive, and both are accepted.
      EXPECT_FALSE(view && view->GetNode().IsActiveSelf());
    }
  }
}

TEST_P(EveryPanelTest, ThoseThatStayOpenLeaveTheFocusAndTheTouchesToTheScreenBeneath) {
  const std::set<std::string> overlays{"TextHudPanel", "PropTipPanel", "TipWindowPanel", "ScreenEffectPanel"};
  const std::set<std::string> bars{"UserInfoPanel", "SwitchPanel"};
  for (const std::string& table : AllTables()) {
    if (!overlays.contains(table) && !bars.contains(table)) continue;
    SamplesOf(table).front()();
    RunSeconds(MotionSeconds);
    EXPECT_FALSE(Views().GetView(table)->HasFocusView()) << table;
    // The bars are held to the focus rule alone, since they have buttons of their own to touch.
    // The overlays must also leave the point (10, 10) free.
    EXPECT_FALSE(overlays.contains(table) && TopGraphicAt({10, 10})) << table;
    Views().CloseAllView();
    RunSeconds(MotionSeconds);
  }
}

TEST_P(EveryPanelTest, TheAdviceShowsOnTheSystemLayerAndMayReleaseIt) {
  int calls = 0;
  const Callback<> onDone = [&] {
    ++calls;
    // The callback releases the system layer while that layer is still calling it. The second
    // round then shows that Instance can build it anew.
    SystemUIMgr::ReleaseSystem();
  };
  for (int round = 1; round <= 2; ++round) {
    SystemUIMgr::Instance()->OpenView(SystemUIMgr::GameAdvicePanel, SW_ViewData(onDone));
    RunSeconds(1);
    EXPECT_THAT(ShownTexts(), testing::Contains("健康游戏忠告"));
    ExpectNothingClippedOrMissing();
    RunSeconds(3);
    EXPECT_EQ(calls, round);
    EXPECT_FALSE(SceneTree::Get().FindByName("_SystemCanvas"));
  }
}

INSTANTIATE_TEST_SUITE_P(Heights, EveryPanelTest, testing::Values(1920, 2400));

using PanelOrderTest = PanelTest;

TEST_F(PanelOrderTest, FocusAndOrderHoldWhateverOpensAndCloses) {
  const std::vector<std::string> tables = AllTables();
  // The fixed seed makes the same steps come up on each run, and the trace names the step that
  // failed.
  RandomStream random(7);
  // In the order they were last opened, as the controller tells it, since one panel may open or close another.
  std::vector<Ref<SW_AbstractView>> expected;
  const Callback<Ref<SW_AbstractView>> noteOpened = [&](Ref<SW_AbstractView> view) {
    // A view that is opened again moves to the end of the list and does not appear twice.
    std::erase(expected, view);
    expected.push_back(view);
  };
  Views().OnViewOpened.Add(noteOpened);
  for (int step = 0; step < 400 && !HasFailure(); ++step) {
    const std::string& table = tables[random.Range(0, int(tables.size()))];
    SCOPED_TRACE(fmt::format("step {}, {}", step, table));
    // Opening is a little likelier than closing, so panels pile up.
    if (random.Value() < 0.55f) {
      SamplesOf(table).front()();
    } else {
      Views().CloseView(table);
    }
    // The wait may be zero frames, so the rules have to hold in the middle of a motion too.
    RunFrames(random.Range(0, 15));
    std::erase_if(expected, [](const auto& view) { return !view || !view->IsOpen(); });

    // The search runs from the latest opened view backwards. If no open view takes focus, it ends
    // at rend and none may be focused.
    const auto latest =
        std::find_if(expected.rbegin(), expected.rend(), [](auto view) { return view->HasFocusView(); });
    for (const Ref<SW_AbstractView>& view : expected) {
      EXPECT_EQ(view->IsFocused(), latest != expected.rend() && view == *latest) << view->Table();
    }
    std::vector<Ref<SW_AbstractView>> backToFront = expected;
    // The sort is stable, so views of equal SortOrder stay in the order they were opened, the
    // latest in front.
    std::ranges::stable_sort(backToFront, {}, [](const auto& view) { return view->SortOrder(); });
    auto inScene = SceneTree::Get().FindComponents<SW_AbstractView>();
    std::erase_if(inScene, [](const auto& view) { return !view->IsOpen(); });
    // The nodes in the scene and the controller's own list must both agree with this order.
    EXPECT_TRUE(inScene == backToFront);
    EXPECT_TRUE(Views().OpenViews() == backToFront);
  }
  // The callback refers to the local list, so it is taken off before that list goes out of scope.
  Views().OnViewOpened.Remove(noteOpened);
}

}  // namespace
}  // namespace sprout
