#include "support/EngineTest.h"

#include <cmath>

#include "app/RegisterGame.h"
#include "engine/core/FrameLoop.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/host/Application.h"

namespace sprout {

EngineTest::EngineTest() {
  StartEngine();
}

EngineTest::~EngineTest() {
  ShutDownEngine();
}

void EngineTest::StartEngine() {
  Application::Get().SetDataFolder(DataFolder());
  RegisterGame(TypeRegistry::Get());
}

void EngineTest::Restart() {
  ShutDownEngine();
  StartEngine();
}

void EngineTest::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    FrameLoop::Get().RunFrame(FrameSeconds);
  }
}

void EngineTest::RunSeconds(double seconds) {
  RunFrames(int(std::lround(seconds / FrameSeconds)));
}

}  // namespace sprout
