/*
 * Checks that the cursor glides onto the centre of a target, wherever that target's canvas puts it
 * on the screen. The fixture builds an overlay canvas with an area and a cursor inside it and
 * binds the driver to the cursor. Most checks compare screen positions, because the cursor and a
 * button may have different parents, pivots and anchors. A move answers true on arrival and false
 * if no position can be found, and it throws when cancelled.
 */
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/graphics/Canvas.h"
#include "idle/AFKCursorDriver.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

class AFKCursorDriverTest : public EngineTest {
 protected:
  AFKCursorDriverTest() {
    overlay->AddComponent<Canvas>()->SetLayer(DrawLayer::Overlay);
    area->SetPlacement(Placement::Fill());
    cursor->SetSize(Vec2(64));
    // The cursor starts away from the buttons, so a move has a real distance to cover.
    cursor->SetAnchoredPosition(Vec2(-300, -500));
    driver->Bind(cursor);
  }

  static Ref<Node> Button(std::string name, Ref<Node> parent, Vec2 at) {
    const Ref<Node> button = Node::Create(std::move(name), parent);
    button->SetSize(Vec2(200, 100));
    // The rectangle's centre lies off its pivot, which the cursor must not mistake for the centre.
    button->SetPivot(Vec2(0, 0));
    button->SetAnchoredPosition(at);
    return button;
  }
  // Where the cursor and a button's centre are seen.
  Vec2 CursorOnScreen() const { return LocalToScreen(*cursor); }
  static Vec2 CentreOnScreen(const Node& node) {
    // With the pivot in a corner, a button of 200 by 100 has its centre at (100, 50) from its own
    // origin, and that point is what gets converted.
    const Rect rect = node.LocalRect();
    return LocalToScreen(node, Vec3(rect.Center(), 0));
  }

  // Members are built in the order of their declaration, and each node here is the parent of the
  // next, so the order must stay.
  Ref<Node> overlay = Node::Create("Overlay");
  Ref<Node> area = Node::Create("CursorArea", overlay);
  Ref<Node> cursor = Node::Create("Cursor", area);
  std::shared_ptr<AFKCursorDriver> driver = std::make_shared<AFKCursorDriver>();
};

TEST_F(AFKCursorDriverTest, GlidesOntoAButtonOfItsOwnCanvasEasingOutInRealTime) {
  const Ref<Node> button = Button("Start", overlay, Vec2(100, 200));
  // With the game's time at a standstill, the cursor can move only if the driver counts real time.
  Time::SetScale(0);
  const Task<bool> move = driver->MoveToAsync(button, 1, {});
  const Vec2 start = cursor->AnchoredPosition();
  const std::optional<Vec2> end = driver->TryResolveTargetPosition(button);
  ASSERT_TRUE(end);
  RunSeconds(0.5);
  EXPECT_FALSE(move.IsDone());
  // An ease-out is seven eighths of the way at half time.
  const float progress = glm::distance(cursor->AnchoredPosition(), start) / glm::distance(*end, start);
  // Half of a cubic ease-out gives 1 - 0.5 * 0.5 * 0.5 = 0.875; the tolerance leaves room for the
  // length of a frame.
  EXPECT_NEAR(progress, 0.875f, 0.03f);
  RunSeconds(0.6);
  ASSERT_TRUE(move.IsDone()) << "a paused game does not hold the cursor up";
  EXPECT_TRUE(move.Result());
  EXPECT_LT(glm::distance(CursorOnScreen(), CentreOnScreen(*button)), 0.01f);
  // The scale is shared by the whole engine, so it is put back.
  Time::SetScale(1);

  // Already there: at once, without a frame.
  const Task<bool> again = driver->MoveToAsync(button, 1, {});
  ASSERT_TRUE(again.IsDone());
  EXPECT_TRUE(again.Result());
}

TEST_F(AFKCursorDriverTest, ReachesAButtonOnAnotherCanvasThroughItsPlaceOnTheScreen) {
  const Ref<Node> world = Node::Create("World");
  world->AddComponent<Canvas>()->SetLayer(DrawLayer::Game);
  const Ref<Node> button = Button("Pedestal", world, Vec2(-150, 80));
  // The shifted and zoomed camera makes the button's place on its own canvas differ from its place
  // on the screen, so copying coordinates across would miss it.
  Camera::Game()->GetNode().SetLocalPosition({120, -60, 0});
  Camera::Game()->SetZoom(1.5f);
  const Task<bool> move = driver->MoveToAsync(button, 0.3f, {});
  RunSeconds(0.4);
  ASSERT_TRUE(move.IsDone());
  EXPECT_TRUE(move.Result());
  EXPECT_LT(glm::distance(CursorOnScreen(), CentreOnScreen(*button)), 0.05f);
}

TEST_F(AFKCursorDriverTest, ATargetOffEveryCanvasOrAnUnboundCursorFailsAndTheCursorStays) {
  // The first two warnings belong to the button without a canvas. The third belongs to the unbound
  // driver, which has a target but no cursor.
  ExpectWarning("[AFK] Target canvas is missing. target=Loose");
  ExpectWarning("[AFK] Cursor move failed: unable to resolve target position.");
  ExpectWarning("[AFK] Cursor resolve failed: cursorRect=false, cursorMoveRoot=false, rootCanvas=false, target=true");
  const Ref<Node> loose = Button("Loose", {}, Vec2(10, 10));
  const Vec2 before = cursor->AnchoredPosition();
  const Task<bool> move = driver->MoveToAsync(loose, 0.3f, {});
  ASSERT_TRUE(move.IsDone());
  EXPECT_FALSE(move.Result());
  EXPECT_EQ(cursor->AnchoredPosition(), before);

  const auto unbound = std::make_shared<AFKCursorDriver>();
  const Task<bool> nowhere = unbound->MoveToAsync(Button("Start", overlay, Vec2(0)), 0.3f, {});
  ASSERT_TRUE(nowhere.IsDone());
  EXPECT_FALSE(nowhere.Result());
}

TEST_F(AFKCursorDriverTest, ACancelledMoveLeavesTheCursorWhereItWas) {
  const Ref<Node> button = Button("Start", overlay, Vec2(300, 600));
  CancellationSource source;
  const Task<bool> move = driver->MoveToAsync(button, 1, source.Token());
  RunSeconds(0.3);
  source.Cancel();
  // The position is taken right after the cancel: the cursor must neither glide on nor jump back
  // to its start.
  const Vec2 stoppedAt = cursor->AnchoredPosition();
  RunSeconds(1);
  ASSERT_TRUE(move.IsDone());
  EXPECT_THROW(move.Result(), Cancelled);
  EXPECT_EQ(cursor->AnchoredPosition(), stoppedAt);
  EXPECT_GT(glm::distance(CursorOnScreen(), CentreOnScreen(*button)), 10);
}

TEST_F(AFKCursorDriverTest, TheCursorsOwnAnchorsDoNotShiftWhereItLands) {
  // A cursor anchored to the lower left corner of its area, rather than to its centre.
  cursor->SetAnchors(Vec2(0), Vec2(0));
  // An anchored position is measured from the anchors, so the same numbers now mean another place,
  // and the driver has to allow for that.
  cursor->SetAnchoredPosition(Vec2(40, 40));
  const Ref<Node> button = Button("Start", overlay, Vec2(-200, -300));
  const Task<bool> move = driver->MoveToAsync(button, 0.2f, {});
  RunSeconds(0.3);
  // Result is read only if the task is done, because the second half is skipped otherwise.
  ASSERT_TRUE(move.IsDone() && move.Result());
  EXPECT_LT(glm::distance(CursorOnScreen(), CentreOnScreen(*button)), 0.01f);
}

}  // namespace
}  // namespace sprout
