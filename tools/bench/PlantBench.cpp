#include <benchmark/benchmark.h>

#include "app/RegisterGame.h"
#include "devtools/plants/Specimen.h"
#include "engine/core/FrameLoop.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/host/Application.h"
#include "engine/render/Renderer.h"
#include "engine/ui/graphics/Canvas.h"
#include "game/startup/assets/DefaultPackage.h"
#include "plants/appearance/RenderSystem.h"

namespace sprout {
namespace {

constexpr int LastCropId = 4;

// Grows an evolved plant of the best grade from its seed through every stage, draws it, and runs the frame that lays it
// out and batches it. The aim: at most 1 ms, and 3 draw calls.
void GrowAndLayOutPlant(benchmark::State& state) {
  Log::SetConsoleEnabled(false);
  RegisterGame(TypeRegistry::Get());
  UseShippedPackage();
  Renderer::Get();
  const Ref<Node> canvas = Node::Create("Canvas");
  canvas->AddComponent<Canvas>();
  const Ref<Node> target = Node::Create("Plant", canvas);
  const Specimen specimen{.CropId = int(state.range(0)), .Grade = EQualityLevel::S, .Protocol = "RED"};

  for (auto _ : state) {
    const UserCultivateData plant = specimen.Raise();
    RenderSystem::Instance()->RenderSnapshotToUI(*plant.PlantSkinData, plant.CropId, target, E_PlantQuality::S);
    FrameLoop::Get().RunFrame(1.0 / 60);
    state.counters["parts"] = plant.PlantSkinData->Count();
  }
  state.counters["draw_calls"] = Renderer::Get().DrawCalls();
  ShutDownEngine();
  Log::SetConsoleEnabled(true);
}
BENCHMARK(GrowAndLayOutPlant)->DenseRange(0, LastCropId)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace sprout
