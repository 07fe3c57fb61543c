/*
 * Tests the small parts the engine rests on: references that notice a dead object, callbacks and
 * signals that survive changes made while they run, singletons, the frame loop and the screen's
 * shape. Counter serves as the object that references and callbacks point to. Most cases need no
 * engine and use plain TEST, while those that drive the frame loop take the EngineTest fixture.
 */
#include <thread>

#include "engine/core/Callback.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Screen.h"
#include "engine/core/Singletons.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using testing::ElementsAre;

struct Counter : Object {
  void Add(int amount) { Total += amount; }
  void Subtract(int amount) { Total -= amount; }
  int Total = 0;
};

TEST(RefTest, GoesFalseWithItsObjectAndThenThrows) {
  auto counter = std::make_unique<Counter>();
  const Ref<Counter> ref = counter.get();
  ref->Add(2);
  EXPECT_EQ(counter->Total, 2);
  counter.reset();
  EXPECT_FALSE(ref);
  // An assigned reference stays assigned after its object is gone, which tells a dead target from
  // one that was not set.
  EXPECT_TRUE(ref.IsAssigned());
  EXPECT_THROW(ref->Add(1), DeadReference);
}

TEST(CallbackTest, MethodsCompareByObjectAndMethod) {
  Counter first;
  Counter second;
  const Callback<int> add{&first, &Counter::Add};
  EXPECT_EQ(add, Callback<int>(&first, &Counter::Add));
  EXPECT_NE(add, Callback<int>(&first, &Counter::Subtract));
  EXPECT_NE(add, Callback<int>(&second, &Counter::Add));
}

TEST(CallbackTest, KeepsItsOwnerAndItselfAliveWhileItRunsAndIsSkippedAfterwards) {
  auto counter = std::make_shared<Counter>();
  int calls = 0;
  Callback<> callback;
  // The callback destroys its owner and then itself, and still uses the owner and its own captures
  // afterwards. The running call therefore has to hold both until it returns.
  callback = {counter.get(), [&, self = counter.get()] {
                counter.reset();
                callback = nullptr;
                self->Add(1);
                ++calls;
              }};
  const Callback<> copy = callback;
  callback();
  // The copy still has its function, but its owner is gone, so the call is skipped and the count
  // stays at 1.
  copy();
  EXPECT_EQ(calls, 1);
}

TEST(SignalTest, CallsASnapshotInOrderAndSurvivesAThrow) {
  Signal<> signal;
  std::string heard;
  const Callback<> second = [&] { heard += 'b'; };
  signal.Add([&] {
    // The first round gives ab: the second listener was removed but is in the snapshot, and the
    // new one is not. The throw does not stop the round. The second round gives ac, and the
    // listener added during it is not heard.
    heard += 'a';
    signal.Remove(second);
    signal.Add([&] { heard += 'c'; });
    throw std::runtime_error("deaf");
  });
  signal.Add(second);
  ExpectError("deaf");
  signal.Emit();
  signal.Emit();
  EXPECT_EQ(heard, "abac");
}

TEST(SingletonsTest, AreEmptiedNewestFirstAndMadeAgain) {
  // Static, because a local struct cannot use the automatic variables of the function around it.
  static std::string ended;
  struct Inner {
    ~Inner() { ended += "inner "; }
  };
  struct Outer {
    // Asking for Inner here makes it finish first, so Outer counts as newer, goes first, and could
    // still use Inner in its destructor.
    Outer() { Singletons::Get<Inner>(); }
    ~Outer() { ended += "outer "; }
    int Value = 0;
  };
  ended.clear();
  Singletons::Get<Outer>().Value = 5;
  Singletons::Clear();
  EXPECT_EQ(ended, "outer inner ");
  EXPECT_EQ(Singletons::Get<Outer>().Value, 0);
  Singletons::Clear();
}

using FrameLoopTest = EngineTest;

TEST_F(FrameLoopTest, FixedStepsFollowScaledTime) {
  std::vector<float> steps;
  FrameLoop::Get().On(FrameStage::FixedUpdate).Add([&] { steps.push_back(Time::Delta()); });
  Time::SetScale(0.5f);
  FrameLoop::Get().RunFrame(0.1);
  // Half of 0.1 is 0.05, which holds two steps of 0.02 and leaves 0.01 over. Delta gives the step
  // length inside a fixed step and the frame's scaled time again afterwards.
  EXPECT_THAT(steps, ElementsAre(0.02f, 0.02f));
  EXPECT_FLOAT_EQ(Time::Delta(), 0.05f);
  EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 0.1f);
}

TEST_F(FrameLoopTest, WorkPostedByAnotherThreadRunsInTheNextFrame) {
  FrameLoop& loop = FrameLoop::Get();
  std::thread::id ranOn;
  // Joining first ensures the work is posted before the frame runs. The work itself runs on this
  // thread, so ranOn needs no lock.
  std::thread([&] { loop.Post([&] { ranOn = std::this_thread::get_id(); }); }).join();
  RunFrames();
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(ScreenTest, KeepsItsShapeInAnyWindow) {
  const struct {
    glm::ivec2 Window;
    float Height;
    Rect Viewport;
  } cases[] = {
      {{540, 960}, 1920, {{0, 0}, {540, 960}}},
      {{540, 1200}, 2400, {{0, 0}, {540, 1200}}},
      {{1540, 960}, 1920, {{500, 0}, {1040, 960}}},
      {{540, 1400}, 2400, {{0, 100}, {540, 1300}}},
  };
  for (const auto& [window, height, viewport] : cases) {
    Screen screen;
    screen.SetWindowPixels(window);
    EXPECT_EQ(screen.Size(), Vec2(1080, height));
    EXPECT_EQ(screen.Viewport(), viewport);
    // Window pixels count down from the top and the viewport counts up from the bottom, so the
    // last case gives 1400 - 1300 = 100.
    const Vec2 topLeft{viewport.Min.x, float(window.y) - viewport.Max.y};
    EXPECT_EQ(screen.FromWindow(topLeft), Vec2(0, height));
    EXPECT_EQ(screen.ToWindow({0, height}), topLeft);
  }
}

}  // namespace
}  // namespace sprout
