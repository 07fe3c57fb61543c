/*
 * Builds small node trees with layout components and compares the places and sizes the children
 * end up with. Boxes gives them as whole numbers from the parent's upper left corner. Most tests
 * change a setting or a size and run frames for the layout to follow, while RebuildLayoutNow does
 * the work at once, even below an inactive node.
 */
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutItem.h"
#include "engine/ui/layout/LineLayout.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using testing::ElementsAre;

// Left, top, width and height, from the parent's upper left corner.
using Box = std::array<int, 4>;

// Like a text that wraps: the narrower, the taller.
class FixedArea : public Component, public SizeSource {
 public:
  SizeWish WishedWidth() override { return {.Preferred = 400}; }
  SizeWish WishedHeight(float width) override {
    // The count lets a test tell whether a layout at rest is worked out again.
    ++TimesAsked;
    return {.Preferred = Area / width};
  }

  float Area = 8000;
  int TimesAsked = 0;
};

class LayoutGroupTest : public EngineTest {
 protected:
  static Ref<Node> Add(Ref<Node> parent, Vec2 size) {
    const Ref<Node> node = Node::Create("Node", parent);
    node->SetSize(size);
    return node;
  }

  static std::vector<Box> Boxes(Ref<Node> parent) {
    std::vector<Box> boxes;
    const Rect outer = parent->LocalRect();
    for (const auto& child : parent->Children()) {
      if (!child->IsActiveSelf()) continue;
      const Vec2 lowerLeft = Vec2(child->LocalPosition()) + child->LocalRect().Min;
      const Vec2 size = child->Size();
      const auto whole = [](float value) { return int(std::lround(value)); };
      // Local y grows upwards, so the top is the distance from the parent's upper edge down to the
      // child's upper edge.
      boxes.push_back(
          {whole(lowerLeft.x - outer.Min.x), whole(outer.Max.y - lowerLeft.y - size.y), whole(size.x), whole(size.y)});
    }
    return boxes;
  }
};

TEST_F(LayoutGroupTest, RowFollowsItsChildrenAndItsSettings) {
  const Ref<Node> node = Add({}, {400, 100});
  const Ref<RowLayout> row = node->AddComponent<RowLayout>();
  row->SetSpacing(20);
  const Ref<Node> first = Add(node, {100, 40});
  const Ref<Node> second = Add(node, {60, 80});
  second->SetPivot({0, 1});
  RunFrames();
  // The row is 100 + 20 + 60 = 180 wide and centred, so it starts at (400 - 180) / 2 = 110. The
  // pivot of second must not shift its box.
  EXPECT_THAT(Boxes(node), ElementsAre(Box{110, 30, 100, 40}, Box{230, 10, 60, 80}));

  row->SetAlign(Align::BottomRight);
  row->SetPadding({.Right = 10, .Bottom = 5});
  row->SetReverse(true);
  RunFrames();
  // Reversed, first stands at the right, at 400 - 10 - 100 = 290, and second at 290 - 20 - 60 =
  // 210.
  EXPECT_THAT(Boxes(node), ElementsAre(Box{290, 55, 100, 40}, Box{210, 15, 60, 80}));

  first->SetSize({200, 40});
  RunFrames();
  EXPECT_THAT(Boxes(node), ElementsAre(Box{190, 55, 200, 40}, Box{110, 15, 60, 80}));

  first->AddComponent<LayoutItem>()->SetIgnored(true);
  RunFrames();
  // An ignored child keeps its box and takes up no room, so second moves to 390 - 60 = 330 and may
  // overlap it.
  EXPECT_THAT(Boxes(node), ElementsAre(Box{190, 55, 200, 40}, Box{330, 15, 60, 80}));

  first->GetComponent<LayoutItem>()->SetIgnored(false);
  second->Destroy();
  node->SetSize({300, 100});
  RunFrames(2);
  EXPECT_THAT(Boxes(node), ElementsAre(Box{90, 55, 200, 40}));
}

TEST_F(LayoutGroupTest, ControlledChildrenShareRoomBetweenMinimumAndFlexible) {
  const Ref<Node> node = Add({}, {0, 50});
  node->AddComponent<RowLayout>()->SetControlsSize(true, false);
  for (const float flexible : {0.0f, 1.0f, 3.0f}) {
    const Ref<LayoutItem> item = Add(node, {0, 50})->AddComponent<LayoutItem>();
    item->SetMinSize({50, -1});
    item->SetPreferredSize({100, -1});
    item->SetFlexible({flexible, -1});
  }
  // At 90 the minimum of 150 sticks out by 30 on both sides. At 240 there is 90 above the minimum,
  // 0.6 of the way to the preferred 300, so each gets 50 + 0.6 * 50 = 80. At 700 the 400 left over
  // are split 0 to 1 to 3.
  const std::pair<float, std::vector<Box>> cases[] = {
      {90, {{-30, 0, 50, 50}, {20, 0, 50, 50}, {70, 0, 50, 50}}},
      {240, {{0, 0, 80, 50}, {80, 0, 80, 50}, {160, 0, 80, 50}}},
      {700, {{0, 0, 100, 50}, {100, 0, 200, 50}, {300, 0, 400, 50}}},
  };
  for (const auto& [width, expected] : cases) {
    node->SetSize({width, 50});
    RunFrames();
    EXPECT_EQ(Boxes(node), expected) << width;
  }
}

TEST_F(LayoutGroupTest, ExpandingWithoutControlOnlySpreadsChildrenOut) {
  const Ref<Node> node = Add({}, {400, 50});
  node->AddComponent<RowLayout>()->SetExpands(true, true);
  Add(node, {100, 30});
  Add(node, {100, 30});
  RunFrames();
  // Each child is centred, at its own size, in its half of the row.
  EXPECT_THAT(Boxes(node), ElementsAre(Box{50, 10, 100, 30}, Box{250, 10, 100, 30}));
}

TEST_F(LayoutGroupTest, NestedGroupsSettleInOneFrameAndThenRest) {
  const Ref<Node> list = Add({}, {300, 0});
  const Ref<ColumnLayout> column = list->AddComponent<ColumnLayout>();
  column->SetControlsSize(true, true);
  column->SetExpands(true, false);
  list->AddComponent<FitToContent>()->SetFits(false, true);
  const Ref<Node> entry = Add(list, {});
  entry->AddComponent<RowLayout>()->SetControlsSize(true, true);
  Add(entry, {})->AddComponent<LayoutItem>()->SetMinSize({100, 10});
  const Ref<FixedArea> text = Add(entry, {})->AddComponent<FixedArea>();
  RunFrames();
  // Widths have to be settled before heights: the text gets the 200 that the item's 100 leave, and
  // its 8000 / 200 = 40 then sets the height of the entry and the list.
  EXPECT_EQ(list->Size(), Vec2(300, 40));
  EXPECT_THAT(Boxes(entry), ElementsAre(Box{0, 15, 100, 10}, Box{100, 0, 200, 40}));

  text->Area *= 2;
  // Writing the public field tells nobody, so the layout has to be marked by hand.
  MarkLayoutDirty(text->GetNode());
  RunFrames();
  EXPECT_EQ(list->Size(), Vec2(300, 80));

  text->TimesAsked = 0;
  list->SetAnchoredPosition({5, 5});
  RunFrames(3);
  EXPECT_EQ(text->TimesAsked, 0);
}

TEST_F(LayoutGroupTest, RebuildsAnInactiveSubtreeAtOnce) {
  const Ref<Node> panel = Add({}, {500, 500});
  panel->SetActive(false);
  const Ref<Node> list = Add(Add(panel, {}), {});
  list->AddComponent<ColumnLayout>()->SetSpacing(10);
  list->AddComponent<FitToContent>()->SetFits(true, true);
  Add(list, {50, 30});
  Add(list, {900, 900})->SetActive(false);
  const Ref<Node> bubble = Add(list, {});
  bubble->AddComponent<FixedArea>();
  const Ref<FitToContent> fitter = bubble->AddComponent<FitToContent>();
  fitter->SetFits(true, true);
  fitter->SetMaxWidth(100);

  RebuildLayoutNow(*panel);
  // The bubble wants 400 but is held to 100, which makes it 8000 / 100 = 80 high, and 30 + 10 + 80
  // = 120. The inactive child counts for nothing.
  EXPECT_EQ(list->Size(), Vec2(100, 120));
  EXPECT_THAT(Boxes(list), ElementsAre(Box{25, 0, 50, 30}, Box{0, 40, 100, 80}));
}

TEST_F(LayoutGroupTest, GridFillsRowsAndGrowsDownwards) {
  const Ref<Node> node = Add({}, {210, 0});
  const Ref<GridLayout> grid = node->AddComponent<GridLayout>();
  grid->SetCellSize({100, 50});
  grid->SetSpacing({10, 20});
  node->AddComponent<FitToContent>()->SetFits(false, true);
  RunFrames();
  EXPECT_EQ(node->Size().y, 0);

  for (int count = 0; count < 3; ++count) {
    Add(node, {});
  }
  RunFrames();
  // Two cells and their gap need exactly the 210 there are, so the third starts a row at 50 + 20 =
  // 70.
  EXPECT_THAT(Boxes(node), ElementsAre(Box{0, 0, 100, 50}, Box{110, 0, 100, 50}, Box{0, 70, 100, 50}));

  grid->SetRows(1);
  RunFrames();
  EXPECT_EQ(node->Size().y, 50);
  grid->SetColumns(1);
  RunFrames();
  // The column count set last replaces the single row, so the height is 3 * 50 + 2 * 20 = 190.
  EXPECT_EQ(node->Size().y, 190);
}

TEST_F(LayoutGroupTest, AspectFollowsTheParent) {
  const Ref<Node> parent = Add({}, {400, 400});
  const Ref<Node> node = Add(parent, {});
  const Ref<FitAspect> aspect = node->AddComponent<FitAspect>();
  aspect->SetRatio(2);
  RunFrames();
  EXPECT_EQ(node->Size(), Vec2(400, 200));
  parent->SetSize({400, 100});
  RunFrames();
  EXPECT_EQ(node->Size(), Vec2(200, 100));
  // Covering takes the larger size of ratio 2, 400 by 200, which sticks out over the parent's
  // height of 100.
  aspect->SetMode(AspectMode::CoverParent);
  RunFrames();
  EXPECT_EQ(node->Size(), Vec2(400, 200));
}

}  // namespace
}  // namespace sprout
