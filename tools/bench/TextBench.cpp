#include <benchmark/benchmark.h>

#include "engine/RegisterEngine.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/host/Application.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/Label.h"
#include "engine/text/TextSettings.h"

namespace sprout {
namespace {

// A glyph that has not been seen before, at the font size given as the argument.
void PaintNewGlyph(benchmark::State& state) {
  constexpr char32_t FirstIdeograph = 0x4E00;
  constexpr int IdeographCount = 20000;
  RegisterEngine(TypeRegistry::Get());
  const auto face = TextSettings::Current().GetDefaultFont().Choose(FirstIdeograph, false).Face;
  int count = 0;
  for (auto _ : state) {
    const GlyphMetrics& glyph = face->Metrics(FirstIdeograph + count++ % IdeographCount);
    const auto image = GlyphCache::Get().Acquire(face, glyph, float(state.range()));
    GlyphCache::Get().PaintPending();
  }
  ShutDownEngine();
}
BENCHMARK(PaintNewGlyph)->Arg(40)->Arg(200)->Unit(benchmark::kMicrosecond);

// Laying out and meshing an outlined number that changes in every frame.
void CountUpLabel(benchmark::State& state) {
  RegisterEngine(TypeRegistry::Get());
  const Ref<Label> label = Node::Create("Score")->AddComponent<Label>();
  label->SetOutline(0.085f, Color::Black());
  int score = 0;
  for (auto _ : state) {
    label->SetText(std::to_string(++score) + "万");
    benchmark::DoNotOptimize(label->CurrentMesh().VertexCount());
  }
  ShutDownEngine();
}
BENCHMARK(CountUpLabel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sprout
