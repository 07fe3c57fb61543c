/*
 * Tests the list, the grid and the carousel, which share a context between the view and its cells.
 * Each test builds a view from a layout, calls Init through the fixture, feeds it numbers and then
 * looks tiles up by the number they show. Positions are read from the middle of the viewport with
 * y upwards, and a pitch of 80 + 20 = 100 explains most of them in the list and grid.
 */
#include "engine/fields/TypeRegistry.h"
#include "support/Content.h"
#include "support/EngineTest.h"
#include "support/Finger.h"
#include "ui/scroll/kit/CommonGridView.h"
#include "ui/scroll/kit/CommonScrollView.h"
#include "ui/scroll/kit/ScrollController.h"

namespace sprout {
namespace {

using testing::ElementsAre;

class NumberTile : public ScrollCellLogic {
 public:
  void OnInit(const std::shared_ptr<IScrollContext>& context) override { Context = context; }
  void OnUpdateData(const ScrollItem& data, int) override {
    Number = data.Get<int>();
    ++Updates;
  }
  // Kept apart from Number, so that a value pushed by a refresh can be told from a normal update.
  void OnRefresh(const ScrollItem& data) override { Pushed = data.Get<int>(); }

  std::shared_ptr<IScrollContext> Context;
  int Number = -1;
  int Updates = 0;
  int Pushed = 0;
};

class ScrollKitTest : public EngineTest {
 protected:
  ScrollKitTest() { TypeRegistry::Get().Add<NumberTile>(); }

  template <class View>
  Ref<View> Build(std::string_view xml) {
    // The lookups below search this root, so they see the view that was built last.
    _root = BuildNodes(fmt::format("<Canvas>{}</Canvas>", xml));
    const Ref<View> view = _root->GetComponentInChildren<View>();
    view->Init();
    return view;
  }

  Ref<NumberTile> Tile(int number) const {
    for (const Ref<NumberTile>& tile : _root->GetComponentsInChildren<NumberTile>()) {
      if (tile->Number == number) return tile;
    }
    // Empty when no live tile shows the number. PlaceOf and most tests dereference the result, so
    // they must ask for a number that is in view.
    return {};
  }
  // From the middle of the viewport.
  Vec2 PlaceOf(int number) const { return glm::round(Vec2(Tile(number)->GetNode().WorldPosition())); }
  size_t VisibleTiles() const { return _root->GetComponentsInChildren<NumberTile>().size(); }

 private:
  Ref<Node> _root;
};

TEST_F(ScrollKitTest, AListAlignsSelectsAndShrinks) {
  const auto list = Build<CommonScrollView>(R"(
    <Use template="parts/SelectList" name="List" size="416" cell="@Row" spacing="20">
      <Node name="Row" size="400,80"><CommonScrollCell cellLogic="@"/><NumberTile/></Node>
    </Use>)");
  list->UpdateData(std::views::iota(0, 100));
  // The list reaches 208 above its middle. The first row's top edge is at 160 + 40 = 200, so 8
  // units are left free.
  EXPECT_EQ(PlaceOf(0), Vec2(0, 160));
  EXPECT_EQ(PlaceOf(1), Vec2(0, 60));
  for (const auto [alignment, y] :
       {std::pair{Alignment::Upper, 160}, {Alignment::Middle, 0}, {Alignment::Lower, -160}}) {
    list->JumpTo(50, alignment);
    EXPECT_EQ(PlaceOf(50), Vec2(0, y));
  }
  // JumpTo selects the row as well as moving to it.
  EXPECT_TRUE(Tile(50)->GetComponent<CommonScrollCell>()->HasSelected());

  const int updates = Tile(49)->Updates;
  // Selecting what is already selected must not update the other rows, and neither must the
  // OnSelectItem call.
  list->UpdateSelection(50);
  list->OnSelectItem(48);
  EXPECT_EQ(Tile(49)->Updates, updates);
  list->UpdateSelection(49);
  EXPECT_TRUE(Tile(49)->GetComponent<CommonScrollCell>()->HasSelected());

  EXPECT_EQ(Tile(49)->Context->GetCustomData<int>(), 0);
  // The tile holds the same context as the list, so it sees the new value without being updated.
  list->Context().CustomObj = 7;
  EXPECT_EQ(Tile(49)->Context->GetCustomData<int>(), 7);

  list->ScrollTo(99, 1, Ease::Linear);
  list->UpdateData(std::vector{0, 1});
  // Longer than the scroll of one second, so a scroll that outlived the old data would show up as
  // a wrong place.
  RunSeconds(1.5);
  EXPECT_EQ(VisibleTiles(), 2u);
  EXPECT_EQ(PlaceOf(0), Vec2(0, 160));

  list->HasDrag = false;
  list->UpdateData(std::views::iota(0, 100));
  Finger::Drag({540, 900}, {540, 1100}, 0.2);
  EXPECT_EQ(PlaceOf(0), Vec2(0, 160));
}

TEST_F(ScrollKitTest, AGridFillsRowsAndFindsItsSelectedCell) {
  for (const bool hasRect : {true, false}) {
    const auto grid = Build<CommonGridView>(fmt::format(R"(
      <Use template="parts/SelectGrid" name="Grid" size="416" cell="@Tile" spacing="20">
        <CommonGridView hasRect="{}"/>
        <Node name="Tile" size="80"><CommonGridCell cellLogic="@"/><NumberTile/></Node>
      </Use>)",
                                                        hasRect));
    grid->UpdateScroll(std::views::iota(0, 42));
    EXPECT_FALSE(grid->GetCurSelectionCell());
    grid->UpdateSelection(6);
    EXPECT_EQ(grid->GetCurSelectionCell()->CellLogic().As<NumberTile>(), Tile(6));
    // Four columns stand at x -150, -50, 50 and 150. Number 6 is row 1, column 2, hence x 50 and y
    // 160 - 100 = 60.
    EXPECT_EQ(PlaceOf(6), Vec2(50, 60));
    EXPECT_EQ(Tile(6)->CellRowIndex, 1);
    EXPECT_EQ(Tile(6)->CellColIndex, 2);
    grid->SetSpacingX(0);
    // Without the gap the four columns close up to -120, -40, 40 and 120; the column count stays
    // as it was.
    EXPECT_EQ(PlaceOf(6), Vec2(40, 60));

    grid->JumpTo(41);
    EXPECT_EQ(PlaceOf(41), Vec2(-40, -160));
    // The 42 numbers make ten full rows and a last one of two. With that one at the bottom, the
    // fifth row from below still shows by 8 units, so 4 * 4 + 2 = 18 tiles are live.
    EXPECT_EQ(VisibleTiles(), 18u);
    grid->RefreshCells(5);
    EXPECT_EQ(Tile(40)->Pushed, 5);
    // Number 6 is now far above the viewport, so it can be selected but has no cell to return.
    grid->UpdateSelection(6);
    EXPECT_FALSE(grid->GetCurSelectionCell());
    grid->UpdateScroll(std::vector<int>());
    EXPECT_EQ(VisibleTiles(), 0u);
  }
}

TEST_F(ScrollKitTest, ACarouselSnapsAndReportsItsChoice) {
  const auto carousel = Build<ScrollController>(R"(
    <Image name="Wheel" size="1000,200">
      <SlotScroller direction="Horizontal" snap="true"/>
      <ScrollController container="@" Cell="@Tile"/>
      <Node name="Tile" size="80"><ScrollCell cellLogic="@" isHorizontal="true"/><NumberTile/></Node>
    </Image>)");
  std::vector<int> chosen;
  carousel->OnSelectCell = [&](int index) { chosen.push_back(index); };
  carousel->UpdateScroll(std::views::iota(0, 10));
  EXPECT_EQ(PlaceOf(1), Vec2(200, 0));

  // A slow drag of 400 is two tiles of 200. Tile 1 passes the middle on the way but is not
  // reported.
  Finger::Drag({900, 960}, {500, 960}, 3);
  RunSeconds(1);
  EXPECT_THAT(chosen, ElementsAre(2));
  EXPECT_EQ(PlaceOf(2), Vec2(0, 0));
  EXPECT_EQ(Tile(2)->Context->CurSelectedIndex(), 2);

  carousel->JumpTo(9, 0.2f);
  RunSeconds(0.3);
  EXPECT_EQ(PlaceOf(9), Vec2(0, 0));
}

}  // namespace
}  // namespace sprout
