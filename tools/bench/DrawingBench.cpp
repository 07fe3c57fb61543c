/*
 * Measures whole engine frames on a made-up screen of images and labels, standing still, moving
 * and churning, and then against a bare GL loop. BusyScreen builds the scene and runs its first
 * frames; MeasureFrames runs more of them, with an optional change before each, and reports what
 * they cost as counters. The engine is shared by the whole process, so a screen must live as long
 * as its frames are run, and it shuts the engine down for the next benchmark.
 */
#include <chrono>

#include <benchmark/benchmark.h>

#include "app/RegisterGame.h"
#include "bench/Allocations.h"
#include "bench/BareGlLoop.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/host/Application.h"
#include "engine/render/Renderer.h"
#include "engine/text/Label.h"
#include "engine/text/TextStats.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/Image.h"

namespace sprout {
namespace {

constexpr int ImageCount = 600;
constexpr int ImagesPerLabel = 10;
constexpr int Columns = 20;
constexpr int SpriteSide = 96;
constexpr int AtlasSide = 1024;
constexpr double FrameSeconds = 1.0 / 60;

// Circles about where it began.
class Drift : public Component {
 private:
  // Each update starts from this fixed point; adding to the current position instead would make
  // the node wander off.
  void Start() override { _home = GetNode().AnchoredPosition(); }
  void Update() override {
    GetNode().SetAnchoredPosition(_home + Vec2(std::cos(Time::Scaled()), std::sin(Time::Scaled())) * 10.0f);
  }

  Vec2 _home{0};
};

// A running engine that shows 600 overlapping images with 60 outlined labels between them.
class BusyScreen {
 public:
  BusyScreen(int atlasCount, bool moves) {
    RegisterGame(TypeRegistry::Get());
    for (int index = 0; index < atlasCount; ++index) {
      _atlases.push_back(std::make_shared<Texture>(Picture(glm::ivec2(AtlasSide), {90, 200, 120, 200})));
    }
    Root->AddComponent<Canvas>();
    for (int index = 0; index < ImageCount; ++index) {
      AddImage(index);
      // Each label follows the first image of its ten, so the children come in groups of 11: an
      // image, a label and nine images.
      if (index % ImagesPerLabel == 0) AddLabel(index);
    }
    // Steps of 10 through groups of 11 land on a different place each time, so 66 of the 660
    // children drift, labels among them.
    for (int index = 0; moves && index < Root->ChildCount(); index += 10) {
      Root->Child(index)->AddComponent<Drift>();
    }
    // First-time work, such as laying out the labels, is done here and stays out of the
    // measurements.
    RunFrame();
    RunFrame();
  }
  ~BusyScreen() { ShutDownEngine(); }

  static void RunFrame() { FrameLoop::Get().RunFrame(FrameSeconds); }
  const Texture& Atlas() const { return *_atlases.front(); }

  // Initialised before the constructor's body, and released only after the destructor's body has
  // shut the engine down.
  const Ref<Node> Root = Node::Create("Canvas");

 private:
  Ref<Node> AddNode(int index, Vec2 size) const {
    const Ref<Node> node = Node::Create("Item", Root);
    node->SetPlacement(
        {.AnchoredPosition = Vec2(index % Columns * 50 - 475, index / Columns * 60 - 870), .SizeDelta = size});
    return node;
  }

  void AddImage(int index) const {
    // Picks one of 100 areas on a grid of 100 pixels: index 237 gives (700, 300). The last ends at
    // 996, within the atlas.
    const PixelRect area{index % 10 * 100, index / 10 % 10 * 100, SpriteSide, SpriteSide};
    // Neighbouring images take different atlases when there are several, so the texture changes
    // from one to the next.
    const auto sprite = Sprite::Create(_atlases[index % _atlases.size()], area);
    AddNode(index, Vec2(SpriteSide))->AddComponent<Image>()->SetSprite(sprite);
  }

  void AddLabel(int index) const {
    const Ref<Label> label = AddNode(index + 4, {400, 60})->AddComponent<Label>();
    label->SetFontSize(36);
    label->SetOutline(0.1f, Color::Black());
    label->SetText(fmt::format("萌芽实验室 {}", index));
  }

  std::vector<std::shared_ptr<Texture>> _atlases;
};

void MeasureFrames(benchmark::State& state, const std::function<void()>& change = [] {}) {
  const int64_t layouts = TextStats::Get().Layouts;
  int64_t allocations = 0;
  for (auto _ : state) {
    const int64_t before = AllocationCount();
    // Runs within the count, so what the change itself allocates is included. Allocations on other
    // threads are not.
    change();
    BusyScreen::RunFrame();
    allocations += AllocationCount() - before;
  }
  // A total for the whole run rather than an average, so even a single allocation shows.
  state.counters["allocations"] = double(allocations);
  state.counters["text_layouts"] = double(TextStats::Get().Layouts - layouts);
  state.counters["draw_calls"] = Renderer::Get().DrawCalls();
}

// The aim: no allocation and no text laid out.
void StillFrame(benchmark::State& state) {
  const BusyScreen screen(2, /*moves=*/false);
  MeasureFrames(state);
}
BENCHMARK(StillFrame)->Unit(benchmark::kMicrosecond);

// The aim: at most 500 µs and 10 draw calls.
void MovingFrame(benchmark::State& state) {
  const BusyScreen screen(2, /*moves=*/true);
  MeasureFrames(state);
}
BENCHMARK(MovingFrame)->Unit(benchmark::kMicrosecond);

// The worst that a screen does: all of it slides while a node comes and goes.
void ChurningFrame(benchmark::State& state) {
  const BusyScreen screen(2, /*moves=*/true);
  // The root carries all its children along, on top of the drift that some have themselves.
  screen.Root->AddComponent<Drift>();
  // Child 2 is the second image; it is switched off and on in alternate frames.
  MeasureFrames(state, [node = screen.Root->Child(2)] { node->SetActive(!node->IsActiveSelf()); });
}
BENCHMARK(ChurningFrame)->Unit(benchmark::kMicrosecond);

// The aim: a ratio of at most 2. The two take turns, so that whatever else the machine does slows both.
void WholeFrameAgainstBareGl(benchmark::State& state) {
  const BusyScreen screen(int(state.range(0)), /*moves=*/true);
  Renderer::Get().Rasterize();
  // Takes the batches of the last frame run and the first atlas alone, however many the engine's
  // side uses.
  const BareGlLoop bare(Renderer::Get().Batches(), screen.Atlas(), Screen::Get().WindowPixels());
  // One untimed draw keeps the cost of first use out of the race.
  bare.DrawFrame();
  bare.RaceEngine(state, [] { BusyScreen::RunFrame(); });
}
// Real time is used because waiting for the drawing to finish may take little processor time.
BENCHMARK(WholeFrameAgainstBareGl)
    ->ArgName("atlases")
    ->Arg(1)
    ->Arg(2)
    ->Arg(6)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sprout
