/*
 * Runs the desktop host offscreen, raises a termination signal in the middle of a frame, and
 * checks that the run ends in order.
 */
#include <csignal>

#include "engine/core/FrameLoop.h"
#include "engine/host/Application.h"
#include "engine/host/DesktopHost.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

class DesktopHostTest : public EngineTest {
 protected:
  // Puts the default signal handling back, so that handlers set while a host ran do not affect
  // later tests.
  ~DesktopHostTest() override {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
      std::signal(signal, SIG_DFL);
    }
  }
};

TEST_F(DesktopHostTest, ASignalEndsTheRunAfterItsFrameAndQuittingFindsEverythingAlive) {
  for (const int signal : {SIGINT, SIGTERM}) {
    DesktopHost host({.Size = {90, 160}, .Offscreen = true});
    const Ref<Node> node = Node::Create("Garden");
    bool wasAlive = false;
    Application::Get().Quitting.Add([&] { wasAlive = bool(node); });
    FrameLoop::Get().On(FrameStage::Update).Add([signal] {
      // Raised during the update of frame 2; the count read after Run shows that no third frame
      // began.
      if (FrameLoop::Get().Frame() == 2) std::raise(signal);
    });

    host.Run();
    EXPECT_EQ(FrameLoop::Get().Frame(), 2);
    // Both results are read after the restart, by which time the quit handler must have seen the
    // node alive and the node must be gone.
    Restart();
    EXPECT_TRUE(wasAlive);
    EXPECT_FALSE(node);
  }
}

}  // namespace
}  // namespace sprout
