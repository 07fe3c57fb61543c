/*
 * Builds a new engine for each test and steps it by frames of one fixed length, so the game time a
 * test passes depends on its frame count and not on the machine's speed.
 */
#include "support/EngineTest.h"

#include <cmath>

#include "app/RegisterGame.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Singletons.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/host/Application.h"
#include "engine/system/Clock.h"
#include "engine/system/Random.h"
#include "platform/device/SystemOpener.h"

namespace sprout {

EngineTest::EngineTest() {
  StartEngine(StartTime());
}

EngineTest::~EngineTest() {
  ShutDownEngine();
}

void EngineTest::StartEngine(DateTime now) {
  Clock::StartVirtual(now);
  // Starts at 1 in each test, so a test's first run has the same seed each time and a Restart
  // moves on to 2.
  Random::Seed(++_runs);
  Application::Get().SetDataFolder(DataFolder());
  RegisterGame(TypeRegistry::Get());
  // Links are kept, never opened.
  Singletons::Put<SystemOpener>(std::make_shared<RecordingOpener>());
}

void EngineTest::Restart() {
  // Read before the shutdown, to be handed to the clock that StartEngine starts.
  const DateTime now = Clock::Now();
  ShutDownEngine();
  StartEngine(now);
}

void EngineTest::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    FrameLoop::Get().RunFrame(FrameSeconds);
  }
}

void EngineTest::RunSeconds(double seconds) {
  // Rounds to the nearest frame: 0.5 seconds is 30 frames.
  RunFrames(int(std::lround(seconds / FrameSeconds)));
}

}  // namespace sprout
