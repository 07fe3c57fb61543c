/*
 * Exercises the parts of the scroll view one at a time, with no list on screen: the keyed data,
 * the layout arithmetic, the physics, the scroll animation, the staggered delays and the
 * selection. Events are written into a list in the order they are heard, so both their content and
 * their order are checked. Just the scroll animation needs frames to run; the physics is given its
 * time step directly.
 */
#include "support/EngineTest.h"
#include "ui/scroll/model/QScrollDataSource.h"
#include "ui/scroll/model/QScrollLayoutEngine.h"
#include "ui/scroll/model/QScrollSelectionController.h"
#include "ui/scroll/motion/QCellAnimators.h"
#include "ui/scroll/motion/QScrollAnimator.h"
#include "ui/scroll/motion/QScrollPhysicsController.h"

namespace sprout {
namespace {

using ScrollModelTest = EngineTest;
using testing::ElementsAre;
using testing::FloatEq;

TEST_F(ScrollModelTest, KeysFollowTheirItemsThroughEveryChange) {
  QScrollDataSource<char> source;
  std::vector<std::string> heard;
  source.OnInserted.Add([&](int index, int key) { heard.push_back(fmt::format("+{}@{}", key, index)); });
  source.OnRemoved.Add([&](int index, int key) { heard.push_back(fmt::format("-{}@{}", key, index)); });
  source.OnReplaced.Add([&](int index, int key) { heard.push_back(fmt::format("={}@{}", key, index)); });
  source.OnMoved.Add([&](int from, int to, int key) { heard.push_back(fmt::format("{}:{}>{}", key, from, to)); });
  // Besides joining the items, this checks on every call that key and index lead back to each
  // other.
  const auto items = [&] {
    std::string text;
    for (int index = 0; index < source.Count(); ++index) {
      EXPECT_EQ(source.GetIndexByKey(source.GetKeyAt(index)), index);
      text += source.GetItemAt(index);
    }
    return text;
  };

  source.SetData({'a', 'b', 'c'});
  // Out-of-range inserts are brought to the nearest end, so 'd' becomes key 3 at index 0 and 'e'
  // key 4 at index 4.
  source.Insert(-5, 'd');
  source.Insert(99, 'e');
  EXPECT_EQ(items(), "dabce");
  source.Move(0, 99);
  // Moving an item onto its own place succeeds but raises no event, so it is absent from the list
  // below.
  EXPECT_TRUE(source.Move(1, 1));
  EXPECT_EQ(items(), "abced");
  source.RemoveByKey(1);
  source.ReplaceByKey(2, 'C');
  EXPECT_EQ(items(), "aCed");
  EXPECT_THAT(heard, ElementsAre("+3@0", "+4@4", "3:0>4", "-1@1", "=2@1"));

  ExpectWarning("GetItemAt: 索引越界 index=4, count=4");
  ExpectWarning("ReplaceByKey: Key 不存在 key=1");
  ExpectWarning("Move: 原索引越界 fromIndex=4");
  EXPECT_EQ(source.GetItemAt(4), 0);
  EXPECT_FALSE(source.ReplaceByKey(1, 'x'));
  EXPECT_FALSE(source.Move(4, 0));
  EXPECT_EQ(source.GetIndexByKey(1), -1);

  source.Clear();
  // Clear does not start the keys over, so the next is 5. SetData does start over at 0, and a key
  // remembered from before then means another item.
  EXPECT_EQ(source.Add('f'), 5);
  source.SetData({'g'});
  EXPECT_EQ(source.GetKeyAt(0), 0);
}

TEST_F(ScrollModelTest, TheLayoutKnowsPlacesRangesAndLimits) {
  QScrollLayoutEngine layout;
  layout.ConfigurePadding(20, 30, true);
  layout.ConfigureSpacing(10, true);
  layout.ConfigureDefaultItemSize(100, true);
  // Nothing has been laid out yet, so there is an empty range and no nearest item.
  EXPECT_EQ(layout.GetVisibleRange(0, 250, 2), QScrollRange());
  EXPECT_EQ(layout.FindNearestIndex(0, 250, 0), -1);

  layout.Rebuild(3);
  // Padding 20 + 30, three items of 100 and two gaps of 10 make 370. An index past the end, such
  // as 7, gives the top padding.
  EXPECT_EQ(layout.ContentSize(), 370);
  EXPECT_EQ(layout.GetItemBottom(1), 230);
  EXPECT_EQ(layout.GetItemTop(7), 20);
  EXPECT_EQ(layout.GetVisibleRange(0, 250, 3), (QScrollRange{0, 2}));
  // The results fit offsets counted from the first item's top, without the padding: items then lie
  // at 0, 110 and 220, and the window from 100 to 220 touches just item 1.
  EXPECT_EQ(layout.GetVisibleRange(100, 120, 0), (QScrollRange{1, 1}));
  EXPECT_EQ(layout.GetMaxScrollOffset(250, 0, false, 1), 220);
  EXPECT_EQ(layout.GetMaxScrollOffset(250, 0, true, 1), 70);
  EXPECT_EQ(layout.GetMaxScrollOffset(400, 0, true, 1), 0);
  EXPECT_EQ(layout.GetMinScrollOffset(200, 0.5f), -100);
  // Halfway between 110 and 220 is 165; there the lower index still wins. Offsets beyond either
  // end give the first or last item.
  for (const auto [offset, nearest] : {std::pair{-50, 0}, {165, 1}, {166, 2}, {999, 2}}) {
    EXPECT_EQ(layout.FindNearestIndex(float(offset), 200, 0), nearest) << offset;
  }

  layout.SetSize(0, 50);
  // The size set for key 0 survives the rebuild, giving 20 + 50 + 10 = 80. It goes away with the
  // key, so the item that moves up has the default 100.
  layout.Rebuild(3);
  EXPECT_EQ(layout.GetItemTopByKey(1), 80);
  layout.NotifyRemoved(0, 0);
  EXPECT_EQ(layout.GetSize(0), 100);
}

TEST_F(ScrollModelTest, PhysicsResistsGlidesAndBounces) {
  QScrollPhysicsController physics;
  // Pulling 25 past the end moves the list 12.5, while coming back by 10 from 520 moves it 8.
  EXPECT_FLOAT_EQ(physics.ApplyElasticDrag(500, 25, 0, 500, 100), 512.5f);
  EXPECT_FLOAT_EQ(physics.ApplyElasticDrag(520, -10, 0, 500, 100), 512);
  EXPECT_EQ(physics.ClampWithElastic(-80, 0, 500, 100), -50);

  float velocity = 1000;
  // The step is made at 865 per second, which is 14.417 in one frame and ends beyond 500. The
  // speed that remains is half of that.
  EXPECT_NEAR(physics.UpdateInertia(490, velocity, 0, 500, 1.0f / 60), 504.417f, 0.001f);
  EXPECT_NEAR(velocity, 432.5f, 0.001f);

  QScrollState state = QScrollState::Idle;
  velocity = 1.1f;
  EXPECT_EQ(physics.Update(100, velocity, 0, 500, 0.1f, state), 100);
  EXPECT_EQ(state, QScrollState::Inertia);
  // A call that changes the state leaves the offset alone; movement starts with the next one.
  EXPECT_EQ(physics.Update(560, velocity, 0, 500, 0.15f, state), 560);
  EXPECT_EQ(state, QScrollState::BounceBack);
  // Half of a 0.3 s bounce leaves an eighth of the way: 60 * 0.5 * 0.5 * 0.5 = 7.5 beyond 500.
  EXPECT_FLOAT_EQ(physics.Update(560, velocity, 0, 500, 0.15f, state), 507.5f);
  EXPECT_EQ(physics.UpdateBounceBack(0.15f), 500);
  EXPECT_FALSE(physics.IsBouncing());
}

TEST_F(ScrollModelTest, AScrollAnimationThatIsReplacedNeverCompletesAndAStoppedOneLands) {
  QScrollAnimator animator;
  std::vector<std::string> heard;
  const auto play = [&](std::string name, float from, float to) {
    // The name is copied into both callbacks, as they run after this lambda has returned.
    animator.Play(
        from, to, 1, [&heard, name](float value) { heard.push_back(fmt::format("{} {}", name, value)); },
        [&heard, name] { heard.push_back(name + " done"); });
  };
  animator.Stop();
  play("a", 0, 100);
  RunSeconds(0.5);
  heard.clear();
  play("b", 50, 60);
  // The new animation reports its start at once, and the one it replaced neither lands nor
  // completes.
  EXPECT_THAT(heard, ElementsAre("b 50"));
  animator.Stop();
  // A second stop finds nothing playing and adds nothing.
  animator.Stop();
  EXPECT_THAT(heard, ElementsAre("b 50", "b 60", "b done"));
  EXPECT_FALSE(animator.IsPlaying());
  RunSeconds(1);
  EXPECT_EQ(heard.size(), 3u);

  play("c", 0, 10);
  RunSeconds(1.1);
  EXPECT_EQ(heard.back(), "c done");
  EXPECT_EQ(heard.at(heard.size() - 2), "c 10");
}

TEST_F(ScrollModelTest, StartsAreSpreadByTheEase) {
  // Item i starts at (i / 4) squared times 0.6, so the third waits 0.25 * 0.6 = 0.15. A single
  // item starts at 0.
  EXPECT_THAT(QStaggerHelper::CalculateDelays(5, 0.6f, Ease::InQuad),
              ElementsAre(0, FloatEq(0.0375f), FloatEq(0.15f), FloatEq(0.3375f), FloatEq(0.6f)));
  EXPECT_THAT(QStaggerHelper::CalculateDelays(1, 0.6f, Ease::InQuad), ElementsAre(0));
}

TEST_F(ScrollModelTest, ASingleSelectionDropsTheOldKeyFirst) {
  QScrollSelectionController selection(/*multiSelect=*/false);
  std::vector<int> heard;
  // A deselected key is noted as negative, so the list shows that 3 is dropped before 5 is taken,
  // that selecting 5 twice is silent, and that a click on it takes it off.
  selection.OnSelectionChanged.Add([&](int key, bool selected) { heard.push_back(selected ? key : -key); });
  selection.Select(3);
  selection.Select(5);
  selection.Select(5);
  selection.HandleCellClick(5);
  EXPECT_THAT(heard, ElementsAre(3, -3, 5, -5));
}

}  // namespace
}  // namespace sprout
