/*
 * Feeds pointer moves and button changes to Input and runs a frame after each step, so that the
 * engine meets a press, a move and a release in separate frames.
 */
#include "support/Finger.h"

#include "engine/input/Input.h"
#include "engine/ui/graphics/Canvas.h"
#include "support/EngineTest.h"

namespace sprout::Finger {

Vec2 MiddleOf(const Node& node) {
  return ScreenBounds(node).Center();
}

void Press(Vec2 point) {
  // The move goes first, so that the button goes down at the new point.
  Input::Get().FeedPointerMove(point);
  Input::Get().FeedPointerButton(true);
  EngineTest::RunFrames();
}

void MoveTo(Vec2 point) {
  Input::Get().FeedPointerMove(point);
  EngineTest::RunFrames();
}

void Release() {
  Input::Get().FeedPointerButton(false);
  EngineTest::RunFrames();
}

void Tap(Vec2 point) {
  Press(point);
  Release();
}

void Tap(const Node& node) {
  Tap(MiddleOf(node));
}

void Drag(Vec2 from, Vec2 to, double seconds) {
  // At least one move, so that a drag of 0 seconds still reaches `to`. Half a second makes 30
  // moves between the press and the release.
  const int frames = std::max(int(std::lround(seconds / EngineTest::FrameSeconds)), 1);
  Press(from);
  for (int frame = 1; frame <= frames; ++frame) {
    MoveTo(Lerp(from, to, float(frame) / float(frames)));
  }
  Release();
}

}  // namespace sprout::Finger
