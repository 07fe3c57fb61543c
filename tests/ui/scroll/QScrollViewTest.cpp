/*
 * Runs the recycling list as a user would meet it: built from a layout, filled with numbers, then
 * dragged, jumped, edited and resized. Item i starts with key i and number i, and rows are 100
 * high without gaps, so expected positions can be worked out as index times 100. Keys stay with
 * their items while indices shift and cells are reused, and that difference is what many of the
 * tests turn on. Tests that are not about the entrance begin with BuildAtRest.
 */
#include "engine/core/Time.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/input/Input.h"
#include "support/Content.h"
#include "support/EngineTest.h"
#include "support/Finger.h"
#include "ui/scroll/view/QCommonScrollView.h"

namespace sprout {
namespace {

using testing::ElementsAre;

class NumberRow : public QScrollCellLogic {
 public:
  void OnInit() override { ++Inits; }
  void OnBindData(const ScrollItem& data, int) override { Number = data.Get<int>(); }

  // Counts initialisations, which shows whether a reused cell was set up a second time.
  int Inits = 0;
  int Number = -1;
};

// A viewport of 400 by 400 in the middle of the screen, and cells of 100.
class QScrollViewTest : public EngineTest {
 protected:
  static constexpr Vec2 Middle{540, 960};

  // The layout names NumberRow as an element, so the type has to be registered before Build reads
  // it.
  QScrollViewTest() { TypeRegistry::Get().Add<NumberRow>(); }

  void Build(std::string_view settings, int count, std::string_view effects = "") {
    // The first placeholder takes attributes for the scroll view, the second takes extra
    // components for the cell. Zero padding and spacing keep row i at i * 100.
    List = BuildNodes(fmt::format(R"(
      <Canvas><Use template="parts/RecyclingList" name="List" size="400" cell="@Row" spacing="0">
        <QCommonScrollView paddingTop="0" paddingBottom="0" staggerTotalDuration="0.6" {}/>
        <Image name="Row" size="100"><QCommonScrollCell cellLogic="@"/><NumberRow/>{}</Image>
      </Use></Canvas>)",
                                  settings, effects))
               ->GetComponentInChildren<QCommonScrollView>();
    List->SetData(std::views::iota(0, count));
  }
  void BuildAtRest(std::string_view settings, int count) {
    Build(settings, count);
    // Jumping to where the list already is cuts the entrance short, so cells can be read straight
    // away without running time.
    List->JumpTo(0);
  }

  // The key must have a live cell, because the result is dereferenced unchecked. This holds for
  // Row and Top as well.
  Node& Cell(int key) const { return List->GetCellByKey(key)->GetNode(); }
  NumberRow& Row(int key) const { return *Cell(key).GetComponent<NumberRow>(); }
  // Anchored y falls as rows go down, so it is negated to give a distance from the top of the
  // content.
  float Top(int key) const { return -Cell(key).AnchoredPosition().y; }
  size_t LiveCells() const { return List->GetNode().GetComponentsInChildren<NumberRow>().size(); }

  // Leaves the finger down, having dragged the list by exactly that much.
  static void Pull(Vec2 distance) {
    // The first 30 units go into getting the drag recognised and do not move the list; the second
    // move is what counts. A pull of (0, 60) goes from y 960 to 990 to 1050. The distance must not
    // be zero, as it is normalised.
    const Vec2 start = Middle + glm::normalize(distance) * 30.0f;
    Finger::Press(Middle);
    Finger::MoveTo(start);
    Finger::MoveTo(start + distance);
  }

  Ref<QCommonScrollView> List;
};

TEST_F(QScrollViewTest, VisibleCellsArriveInTurnAndFadeIn) {
  Build("", 50, "<QScrollCellEntranceEffect/>");
  EXPECT_EQ(List->State(), QScrollState::Entrancing);
  RunFrames(2);
  EXPECT_EQ(LiveCells(), 1u);
  EXPECT_GT(Top(0), 0);
  EXPECT_LT(Cell(0).GetComponent<AlphaGroup>()->Alpha(), 1);
  RunSeconds(1);
  EXPECT_EQ(List->State(), QScrollState::Idle);
  // The entrance brings in the rows that fit the viewport, 400 / 100 = 4, without the spare ones
  // that the next test counts.
  EXPECT_EQ(LiveCells(), 4u);
  EXPECT_EQ(Top(3), 300);
  EXPECT_EQ(Cell(3).GetComponent<AlphaGroup>()->Alpha(), 1);
  EXPECT_EQ(Cell(3).Size(), Vec2(400, 100));
  EXPECT_TRUE(List->GetNode().Find("Bar")->IsActiveSelf());
}

TEST_F(QScrollViewTest, APressOrAChangeEndsTheEntranceQuietly) {
  Build("", 50);
  RunFrames(2);
  Finger::Press(Middle + Vec2(0, 120));
  EXPECT_EQ(List->State(), QScrollState::Idle);
  // Four rows in view and two spare ones below, all put in place by the press itself, before
  // another frame runs.
  EXPECT_EQ(LiveCells(), 6u);
  EXPECT_EQ(Top(0), 0);
  Finger::Release();

  List->SetData(std::vector{1, 2, 3});
  // Clearing while the new entrance has barely begun must leave no cell to arrive later.
  List->Clear();
  EXPECT_EQ(LiveCells(), 0u);
}

TEST_F(QScrollViewTest, AReusedCellIsNotDraggedBackByItsOldAnimation) {
  BuildAtRest("", 50);
  List->Insert(0, 99);
  // The insertion starts the rows sliding, and the jump then reuses their cells at once. A slide
  // still running would pull a reused cell back to its old row during the next half second.
  List->JumpTo(2000);
  RunSeconds(0.5);
  // The insertion put key k at index k + 1, so offset 2000 shows keys 19 to 22.
  for (int key = 19; key < 23; ++key) {
    EXPECT_EQ(Top(key), (key + 1) * 100);
    EXPECT_EQ(Row(key).Inits, 1);
  }
}

TEST_F(QScrollViewTest, CellsSlideToTheirNewPlaces) {
  BuildAtRest("", 50);
  const int key = List->Insert(1, 99);
  EXPECT_EQ(Top(key), 100);
  // Key 1 already has index 2 but still stands at 100, from where it slides to 200.
  EXPECT_EQ(Top(1), 100);
  EXPECT_EQ(Row(1).Index, 2);
  RunSeconds(0.1);
  EXPECT_GT(Top(1), 150);
  EXPECT_LT(Top(1), 200);
  // Row 0 grows to 130 in mid-slide, so key 1 must now end at 130 + 100 = 230 and not at its first
  // target of 200.
  List->RequestSizeByKey(0, 130, /*animate=*/false);
  RunSeconds(0.2);
  EXPECT_EQ(Top(1), 230);

  // Replacing goes by index: index 2 holds key 1, which keeps its key and takes the new number.
  List->Replace(2, 77);
  EXPECT_EQ(Row(1).Number, 77);
}

TEST_F(QScrollViewTest, ACellIsBoundAgainOnlyWhenItsIndexChanges) {
  BuildAtRest(R"(enableReflow="false")", 50);
  std::vector<int> bound;
  List->OnCellBind.Add([&](int key, int, QCommonScrollCell&) { bound.push_back(key); });
  List->JumpTo(10);
  // Keys 0 to 5 were bound at rest. At offset 10 the fifth row comes into view, so the spare rows
  // reach to key 6.
  EXPECT_THAT(bound, ElementsAre(6));
  bound.clear();
  List->RemoveAt(3);
  // Removing index 3 moves keys 4 to 6 up by one and lets key 7 in. Keys 0 to 2 keep their indices
  // and are left alone.
  EXPECT_THAT(bound, ElementsAre(4, 5, 6, 7));
  EXPECT_EQ(Row(4).Index, 3);
  EXPECT_FALSE(List->IsCellVisible(3));
}

TEST_F(QScrollViewTest, AHorizontalListMovesEverythingAlongX) {
  Build(R"(direction="Horizontal" stretchCrossAxis="false" cellAlignment="End")", 50);
  RunFrames(1);
  EXPECT_GT(Cell(0).AnchoredPosition().x, 0);
  // A cell of 100 aligned to the end of a 400 cross axis starts at 300. That stays put while
  // everything else happens along x.
  EXPECT_EQ(Top(0), 300);
  RunSeconds(1);
  List->RemoveAt(0);
  EXPECT_EQ(Cell(1).AnchoredPosition(), Vec2(100, -300));
  RunSeconds(0.3);
  EXPECT_EQ(Cell(1).AnchoredPosition(), Vec2(0, -300));
  Pull({-120, 0});
  EXPECT_FLOAT_EQ(List->ScrollOffset(), 120);
}

TEST_F(QScrollViewTest, AScaledListFollowsThePointer) {
  BuildAtRest("", 50);
  List->GetNode().SetLocalScale(Vec3(0.5f));
  const float before = Finger::MiddleOf(Cell(3)).y;
  Pull({0, 60});
  // At half scale the list must scroll 120 of its own units for the cell to move 60 on the screen.
  EXPECT_NEAR(Finger::MiddleOf(Cell(3)).y - before, 60, 0.01f);
}

TEST_F(QScrollViewTest, EachMovementTypeMeetsTheEndInItsOwnWay) {
  for (const std::string type : {"Elastic", "Clamped", "Unrestricted"}) {
    BuildAtRest(fmt::format(R"(movementType="{}")", type), 6);
    // Six rows in a viewport of 400 leave 200 to scroll. The release at 150 still carries speed,
    // which takes the list past the end unless it is clamped.
    Pull({0, 150});
    Finger::Release();
    float furthest = 0;
    for (int frame = 0; frame < 240; ++frame) {
      RunFrames();
      furthest = std::max(furthest, List->ScrollOffset());
    }
    EXPECT_EQ(List->State(), QScrollState::Idle) << type;
    EXPECT_EQ(furthest > 200, type != "Clamped") << type;
    EXPECT_EQ(List->ScrollOffset(), type == "Unrestricted" ? furthest : 200) << type;
    List->GetNode().DestroyNow();
  }
}

TEST_F(QScrollViewTest, APressCatchesABounceWhereItIs) {
  BuildAtRest("", 50);
  Pull({0, -80});
  Finger::Release();
  EXPECT_EQ(List->State(), QScrollState::BounceBack);
  Finger::Tap(Middle);
  RunSeconds(1);
  // The tap stops the bounce and leaves the list beyond its start. It goes back to 0 only after
  // the data changes.
  EXPECT_LT(List->ScrollOffset(), 0);
  List->Add(1);
  RunSeconds(1);
  EXPECT_EQ(List->ScrollOffset(), 0);
}

TEST_F(QScrollViewTest, ItSnapsToTheNearestItem) {
  BuildAtRest(R"(enableSnap="true" enableInertia="false")", 50);
  Pull({0, 110});
  Finger::Release();
  EXPECT_EQ(List->State(), QScrollState::Animating);
  RunSeconds(0.15);
  EXPECT_EQ(List->State(), QScrollState::Idle);
  EXPECT_EQ(List->ScrollOffset(), 100);
}

TEST_F(QScrollViewTest, ItemsAreBroughtWhereTheyAreAskedFor) {
  BuildAtRest("", 50);
  using enum QScrollAlignment;
  // The cases run in order, since Visible depends on the offset before it. Row 10 starts at 1000;
  // centring takes off (400 - 100) / 2 = 150 and End takes off 300. Row 8 is in view at 700, so
  // nothing moves; row 20 needs 2100 - 400 = 1700. Index 99 does not exist and is ignored, and row
  // 49 stops at the limit of 4600.
  for (const auto& [index, alignment, offset] : {std::tuple{10, Start, 1000},
                                                 {10, Center, 850},
                                                 {10, End, 700},
                                                 {8, Visible, 700},
                                                 {5, Visible, 500},
                                                 {20, Visible, 1700},
                                                 {99, Start, 1700},
                                                 {49, Start, 4600}}) {
    List->JumpToIndex(index, alignment);
    EXPECT_EQ(List->ScrollOffset(), offset) << index;
  }

  List->ScrollToKey(3, Start, 1);
  std::vector<float> offsets;
  List->OnScrollOffsetChanged.Add([&](float offset) { offsets.push_back(offset); });
  List->JumpTo(50);
  RunSeconds(0.2);
  // The jump first lands the running scroll at its target, 300, and then goes to 50. Nothing more
  // may be reported after that.
  EXPECT_THAT(offsets, ElementsAre(300, 50));
}

TEST_F(QScrollViewTest, NewDataStopsWhatWasHeadingForTheOldList) {
  BuildAtRest(R"(enableStagger="false")", 500);
  List->ScrollTo(40000, 1);
  RunSeconds(0.2);
  List->SetData(std::vector{7, 8});
  RunSeconds(2);
  EXPECT_EQ(List->ScrollOffset(), 0);
  EXPECT_EQ(Row(0).Number, 7);

  List->SetData(std::views::iota(0, 500));
  List->JumpTo(99999);
  // The list rests at its limit of 49600. One row less lowers the limit to 49500, which starts a
  // bounce that the new data must cancel.
  List->RemoveAt(0);
  ASSERT_EQ(List->State(), QScrollState::BounceBack);
  List->SetData(std::vector{7, 8});
  RunSeconds(1);
  EXPECT_EQ(List->ScrollOffset(), 0);
  EXPECT_EQ(List->State(), QScrollState::Idle);
}

TEST_F(QScrollViewTest, ABoundSourceReplacesWhatIsShownAndDrivesTheList) {
  BuildAtRest("", 5);
  const auto source = std::make_shared<QScrollDataSource<ScrollItem>>();
  source->SetData(ToScrollItems(std::vector{70, 71}));
  List->Bind(source);
  EXPECT_EQ(Row(0).Number, 70);
  source->Move(0, 1);
  RunSeconds(0.3);
  EXPECT_EQ(Top(0), 100);

  ExpectError("使用自定义数据源时不能调用 Add");
  EXPECT_EQ(List->Add(1), -1);
  List->Dispose();
  // After Dispose the source may still change, but the list no longer listens. Initialize then
  // gives it data of its own again, so Add works.
  source->Add(72);
  RunFrames();
  EXPECT_EQ(LiveCells(), 0u);
  List->Initialize();
  EXPECT_EQ(Row(List->Add(5)).Number, 5);
}

TEST_F(QScrollViewTest, SelectionStaysWithTheKeyWhileCellsAreReused) {
  BuildAtRest(R"(selectionMode="Multiple")", 50);
  Finger::Tap(Cell(1));
  Finger::Tap(Cell(2));
  List->JumpTo(3000);
  // At 3000 the rows 30 to 33 are in view with two spares on either side. The cells that showed
  // the selected rows may be among them.
  for (int key = 28; key < 36; ++key) {
    EXPECT_FALSE(Row(key).IsSelected);
  }
  List->JumpTo(0);
  EXPECT_TRUE(Row(1).IsSelected);
  List->RemoveByKey(1);
  EXPECT_THAT(List->GetSelectedKeys(), ElementsAre(2));
}

TEST_F(QScrollViewTest, TheScrollbarAndTheWheelMoveItAndAResizeIsNoticed) {
  BuildAtRest("", 14);
  const Ref<Scrollbar> bar = List->GetNode().GetComponentInChildren<Scrollbar>();
  bar->SetValue(0.25f);
  // The bar runs from 1 at the top to 0 at the bottom: (1 - 0.25) * 1000 = 750. The wheel step
  // adds 140, which puts the bar at 1 - 0.89 = 0.11.
  EXPECT_EQ(List->ScrollOffset(), 750);
  Input::Get().FeedPointerMove(Middle);
  Input::Get().FeedWheel({0, -1});
  RunFrames();
  EXPECT_EQ(List->ScrollOffset(), 890);
  EXPECT_NEAR(bar->Value(), 0.11f, 0.001f);

  // With game time stopped the resize must still be noticed. All 1400 now fit in 1500, so the
  // offset returns to 0 and the bar hides.
  Time::SetScale(0);
  List->GetNode().SetSize({400, 1500});
  RunSeconds(0.5);
  EXPECT_EQ(List->ScrollOffset(), 0);
  EXPECT_FALSE(bar->GetNode().IsActiveSelf());
}

TEST_F(QScrollViewTest, CellsFadeNearTheEnds) {
  Build("", 50, R"(<AlphaGroup/><QScrollCellFadeEffect/>)");
  List->JumpTo(80);
  // At offset 80 the tops of these rows stand at -80, 20, 120 and 420 in the viewport, so key 5 is
  // a spare row just outside it.
  for (const auto [key, alpha] : {std::pair{0, 0.0f}, {1, 0.5f}, {2, 1.0f}, {5, 0.0f}}) {
    EXPECT_NEAR(Cell(key).GetComponent<AlphaGroup>()->Alpha(), alpha, 0.001f) << key;
  }
}

}  // namespace
}  // namespace sprout
