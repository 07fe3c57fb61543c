#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include "BenchLaunch.h"
#include "app/Game.h"
#include "autoplay/RunPlayer.h"
#include "bench/BareGlLoop.h"
#include "cultivation/engine/progression/PlantV3ProtocolUnlockState.h"
#include "cultivation/protocols/PlantV3ProtocolRoot.h"
#include "cultivation/screens/run/PlantV3HostPanel.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/system/Files.h"
#include "game/startup/account/Account.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

// The run screen, played by its own idle-robot hooks as the robot plays it: every deal, flip, spin and count-up of a
// whole run in each protocol.
// The aims: update, layout and batching within 1.5 ms a frame at the 99th percentile, and a still table within 20
// draw calls.
namespace sprout {
namespace {

constexpr double FrameSeconds = 1.0 / 60;
constexpr int64_t MostFrames = 60 * 90;

bool RunUntil(const std::function<bool()>& condition);

// The game from its first launch to the home, on a throwaway folder, with an account that has gold and every protocol.
class RunScreenGame {
 public:
  RunScreenGame() {
    Log::SetConsoleEnabled(false);
    Files::RemoveTree(_folder);
    LaunchPastTheOpening(_game, _folder);
    Reached = RunUntil([] {
      return UIManager::Instance()->IsOpenedView(UIPanel::HomePanel) &&
             UIManager::Instance()->IsOpenedView(UIPanel::UserInfoPanel);
    });
    AccountGameData& game = *Account::Instance()->AccountGameData;
    game.OverlyCurrency(1'000'000'000, false);
    for (const ProtocolType type : {ProtocolType::Natural, ProtocolType::Precision, ProtocolType::Extreme}) {
      PlantV3ProtocolUnlockState::Unlock(type, false);
    }
  }
  ~RunScreenGame() {
    _game.reset();
    Log::SetConsoleEnabled(true);
    Files::RemoveTree(_folder);
  }

  // A new run of the account's, on a screen opened for it.
  Ref<PlantV3HostPanel> OpenNewRun(int seed) {
    UIManager::Instance()->CloseView(UIPanel::PlantV3HostPanel);
    Account::Instance()->AccountGameData->CultivateData = NewSeededRun(seed);
    UIManager::Instance()->OpenView(UIPanel::PlantV3HostPanel);
    for (int frame = 0; frame < 30; ++frame)
      FrameLoop::Get().RunFrame(FrameSeconds);
    return UIManager::Instance()->GetViewModule<PlantV3HostPanel>(UIPanel::PlantV3HostPanel);
  }

  bool Reached = false;

 private:
  std::filesystem::path _folder =
      std::filesystem::temp_directory_path() / fmt::format("sproutlab-run-screen-bench-{}", getpid());
  std::optional<Game> _game;
};

// At most 90 seconds of game time.
bool RunUntil(const std::function<bool()>& condition) {
  for (int frame = 0; frame < MostFrames && !condition(); ++frame)
    FrameLoop::Get().RunFrame(FrameSeconds);
  return condition();
}

// The robot's choice in the protocol: a cautious hand.
PlantV3StrategyAction ProtocolMove(const PlantV3RunData& run) {
  switch (run.SelectedProtocol) {
    case ProtocolType::Natural:
      return PlantV3StrategyAction::PredictLeft;
    case ProtocolType::Precision:
      return PlantV3ProtocolRoot::GetPrecisionPlayerTotal(&run.PrecisionPlayerCards) < 15
                 ? PlantV3StrategyAction::PrecisionHit
                 : PlantV3StrategyAction::PrecisionStand;
    default:
      return run.ProtocolResult && run.ProtocolResult->CanCashOut ? PlantV3StrategyAction::ExtremeCashOut
                                                                  : PlantV3StrategyAction::GuessHigher;
  }
}

PlantV3StrategyAction EntryOf(ProtocolType protocol) {
  switch (protocol) {
    case ProtocolType::Natural:
      return PlantV3StrategyAction::EnterNatural;
    case ProtocolType::Precision:
      return PlantV3StrategyAction::EnterPrecision;
    default:
      return PlantV3StrategyAction::EnterExtreme;
  }
}

// One step of the robot, when the screen lets it take one. False once the run has been settled.
bool Step(PlantV3HostPanel& panel, ProtocolType protocol) {
  const auto run = panel.CurrentAfkRunData();
  if (!run || run->CurrentPhase == PlantV3Phase::Submit) return false;
  if (panel.IsAfkBusy()) return true;
  switch (run->CurrentPhase) {
    case PlantV3Phase::Seedling:
      if (panel.CanAfkRunPhase1()) panel.ExecuteAfkPhase1();
      break;
    case PlantV3Phase::Growth:
    case PlantV3Phase::Maturity:
      if (panel.CanAfkRunPhase2()) {
        panel.ExecuteAfkPhase2();
      } else {
        panel.TryExecuteAfkAction(EntryOf(protocol));
      }
      break;
    case PlantV3Phase::Protocol:
      panel.TryExecuteAfkAction(ProtocolMove(*run));
      break;
    case PlantV3Phase::Settlement:
      if (panel.CanAfkResolveSettlement()) panel.ExecuteAfkResolveSettlement();
      break;
    default:
      break;
  }
  return true;
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

// Whole runs in each protocol, frame by frame. Each iteration is one frame.
void RunScreenWholeRuns(benchmark::State& state) {
  RunScreenGame game;
  if (!game.Reached) state.SkipWithError("the home was not reached");
  const ProtocolType protocols[] = {ProtocolType::Natural, ProtocolType::Precision, ProtocolType::Extreme};
  int runIndex = 0;
  Ref<PlantV3HostPanel> panel = game.OpenNewRun(1);
  std::vector<double> frameMs;
  for (auto _ : state) {
    state.PauseTiming();
    if (!Step(*panel, protocols[runIndex % 3])) panel = game.OpenNewRun(++runIndex + 1);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    FrameLoop::Get().RunFrame(FrameSeconds);
    frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["runs"] = runIndex;
  state.counters["p99_ms"] = Percentile(frameMs, 0.99);
  state.counters["max_ms"] = Percentile(frameMs, 1);
}
BENCHMARK(RunScreenWholeRuns)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->Iterations(60 * 120);

// Plays the run to its protocol's table, with the cards dealt, and lets that come to rest.
void SettleOnTheTable(PlantV3HostPanel& panel) {
  for (int frame = 0; frame < MostFrames; ++frame) {
    const auto run = panel.CurrentAfkRunData();
    if (run && run->CurrentPhase == PlantV3Phase::Protocol && !panel.IsAfkBusy()) break;
    Step(panel, ProtocolType::Precision);
    FrameLoop::Get().RunFrame(FrameSeconds);
  }
  for (int frame = 0; frame < 60 * 3; ++frame)
    FrameLoop::Get().RunFrame(FrameSeconds);
}

// A protocol's table at rest, with its cards dealt: one frame, and the draw calls that it takes.
void RunScreenStillTable(benchmark::State& state) {
  RunScreenGame game;
  if (!game.Reached) state.SkipWithError("the home was not reached");
  const Ref<PlantV3HostPanel> panel = game.OpenNewRun(5);
  SettleOnTheTable(*panel);
  for (auto _ : state)
    FrameLoop::Get().RunFrame(FrameSeconds);
  state.counters["draw_calls"] = Renderer::Get().DrawCalls();
}
BENCHMARK(RunScreenStillTable)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// The same table, each frame updated, laid out, batched and rasterised, against the least that GL can be asked to do
// to draw the same quads, in turns, so that whatever else the machine does slows both. The aim: a ratio of at most 2.
void RunScreenWholeFrameAgainstBareGl(benchmark::State& state) {
  RunScreenGame game;
  if (!game.Reached) state.SkipWithError("the home was not reached");
  const Ref<PlantV3HostPanel> panel = game.OpenNewRun(5);
  SettleOnTheTable(*panel);
  Renderer::Get().Rasterize();
  const Texture picture(Picture(glm::ivec2(1024), {90, 200, 120, 200}));
  const BareGlLoop bare(Renderer::Get().Batches(), picture, Screen::Get().WindowPixels());
  bare.DrawFrame();
  bare.RaceEngine(state, [] { FrameLoop::Get().RunFrame(FrameSeconds); });
}
BENCHMARK(RunScreenWholeFrameAgainstBareGl)->UseRealTime()->Unit(benchmark::kMillisecond);

// The settlement of a run forced to rank S with a global evolution, from the settlement's start to the settled
// screen: the count-up, the score's beans, the pulsed shake, the plant's charge and boom and the evolution's reveal.
// Each iteration is one frame; the aims are 1.5 ms at the 99th percentile and 60 draw calls in the busiest frame.
void RunScreenFinalScoreCinematic(benchmark::State& state) {
  RunScreenGame game;
  if (!game.Reached) state.SkipWithError("the home was not reached");
  std::vector<double> frameMs;
  int mostDrawCalls = 0;
  int settlements = 0;
  double settleFrameMs = 0;
  Ref<PlantV3HostPanel> panel;
  const auto toSettlement = [&] {
    panel = game.OpenNewRun(settlements + 3);
    RunUntil([&] {
      const auto run = panel->CurrentAfkRunData();
      if (run && run->CurrentPhase >= PlantV3Phase::Settlement) return true;
      Step(*panel, ProtocolType::Natural);
      return false;
    });
    const auto run = panel->CurrentAfkRunData();
    run->HasForcedFinalQuality = true;
    run->ForcedFinalQuality = PlantV3Rank::S;
    run->ForcedEvolutionMode = PlantV3GmEvolutionMode::Global;
  };
  toSettlement();
  for (auto _ : state) {
    state.PauseTiming();
    const auto run = panel->CurrentAfkRunData();
    if (run && run->CurrentPhase == PlantV3Phase::Submit && !panel->IsAfkBusy()) {
      ++settlements;
      toSettlement();
    }
    Step(*panel, ProtocolType::Natural);
    const auto before = panel->CurrentAfkRunData();
    const bool unsettled = before && before->CurrentPhase == PlantV3Phase::Settlement;
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    FrameLoop::Get().RunFrame(FrameSeconds);
    frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    mostDrawCalls = std::max(mostDrawCalls, Renderer::Get().DrawCalls());
    // The frame in which the run is settled, its rewards paid and the account saved.
    const auto after = panel->CurrentAfkRunData();
    if (unsettled && after && after->CurrentPhase == PlantV3Phase::Submit)
      settleFrameMs = std::max(settleFrameMs, frameMs.back());
  }
  state.counters["settlements"] = settlements;
  state.counters["settle_frame_ms"] = settleFrameMs;
  state.counters["p99_ms"] = Percentile(frameMs, 0.99);
  state.counters["max_ms"] = Percentile(frameMs, 1);
  state.counters["most_draw_calls"] = mostDrawCalls;
}
BENCHMARK(RunScreenFinalScoreCinematic)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->Iterations(60 * 40);

}  // namespace
}  // namespace sprout
