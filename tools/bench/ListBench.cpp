#include <benchmark/benchmark.h>

#include "app/RegisterGame.h"
#include "engine/assets/Layout.h"
#include "engine/assets/Packages.h"
#include "engine/core/FrameLoop.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/host/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/graphics/Canvas.h"
#include "ui/scroll/view/QCommonScrollView.h"

namespace sprout {
namespace {

constexpr double FrameSeconds = 1.0 / 60;
constexpr Vec2 Grip{540, 1000};
constexpr float FingerStep = 100;
constexpr int DragFrames = 5;
constexpr int FramesPerFling = 45;

// Feeds one frame of a finger that flings the list up and down by turns.
void FeedFling(int frame) {
  const int step = frame % FramesPerFling;
  const float way = frame / FramesPerFling % 2 == 0 ? 1 : -1;
  if (step <= DragFrames) Input::Get().FeedPointerMove(Grip + Vec2(0, way * FingerStep * float(step)));
  if (step == 0 || step == DragFrames + 1) Input::Get().FeedPointerButton(step == 0);
}

// A whole frame of the lists scene's long list, flung about its middle. The aim: 100,000 rows cost at most 1.2 times
// what 100 do, with as many cells.
void FlingRows(benchmark::State& state) {
  RegisterGame(TypeRegistry::Get());
  const Ref<Node> canvas = Node::Create("Canvas");
  canvas->AddComponent<Canvas>();
  const Ref<Node> page = LoadContent<Layout>("DevScenes/lists/Long")->Instantiate(canvas);
  FrameLoop::Get().RunFrame(FrameSeconds);
  const Ref<QCommonScrollView> list = page->GetComponentInChildren<QCommonScrollView>();
  list->SetData(std::views::iota(0, int(state.range(0))));
  list->JumpToIndex(list->Count() / 2, QScrollAlignment::Center);

  int frame = 0;
  double travelled = 0;
  for (auto _ : state) {
    const float before = list->ScrollOffset();
    FeedFling(frame++);
    FrameLoop::Get().RunFrame(FrameSeconds);
    travelled += std::abs(list->ScrollOffset() - before);
  }
  state.counters["cells"] = double(page->GetComponentsInChildren<QScrollCellInput>(Search::IncludeInactive).size());
  state.counters["units_per_frame"] = travelled / frame;
  ShutDownEngine();
}
BENCHMARK(FlingRows)->Arg(100)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sprout
