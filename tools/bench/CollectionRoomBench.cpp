/*
 * Measures the bag panel in processor time, once for opening it and once for the frames that
 * follow. Both benchmarks build the same fixture, which launches the game in a temporary folder,
 * waits for the home and writes the plants straight into the room's save data before the panel
 * opens. Each iteration keeps its own sample, because percentiles cannot be had from the library's
 * averages, and the results come out as counters.
 */
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include "BenchLaunch.h"
#include "app/Game.h"
#include "collection/room/CollectionRoomSaveData.h"
#include "collection/room/CollectionRoomSaveGateway.h"
#include "collection/room/screens/BagPanel.h"
#include "collection/room/screens/InventoryGridView.h"
#include "devtools/plants/Specimen.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/system/Files.h"
#include "framework/tables/RofManagerConfig.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

// The collection room with a full cabinet of four plants, each of the best grade and with its picture, all with their
// freshness running. The aims: the screen opens within 30 ms of processor time, and then each frame takes at most
// 1.5 ms at the 99th percentile.
namespace sprout {
namespace {

constexpr double FrameSeconds = 1.0 / 60;

// Adds up the processor time of all the process's threads; time spent waiting does not count. Only
// differences between two readings mean anything.
double ProcessMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Sorts a copy, so the caller's samples stay in the order they were taken.
double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  // Of 20 values, a share of 0.5 picks index 10, and a share of 1 would pick 20, which the limit
  // turns into 19, the greatest.
  return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

// The game on the home, with a full cabinet.
class FullCabinetGame {
 public:
  FullCabinetGame() {
    Log::SetConsoleEnabled(false);
    // The folder is named after the process, so both benchmarks in one run use the same one, and
    // each must start without an earlier save.
    Files::RemoveTree(_folder);
    LaunchPastTheOpening(_game, _folder);
    for (int frame = 0; frame < 60 * 90 && !UIManager::Instance()->IsOpenedView(UIPanel::HomePanel); ++frame)
      FrameLoop::Get().RunFrame(FrameSeconds);
    // Asked again because the loop also ends when its 90 seconds of game time run out.
    Reached = UIManager::Instance()->IsOpenedView(UIPanel::HomePanel);
    FillCabinet();
  }
  ~FullCabinetGame() {
    // Left to the member's own destruction, the game would still be running while its folder was
    // removed.
    _game.reset();
    Log::SetConsoleEnabled(true);
    Files::RemoveTree(_folder);
  }

  bool Reached = false;
  int Plants = 0;

 private:
  void FillCabinet() {
    const std::shared_ptr<CollectionRoomSaveData> room = CollectionRoomSaveGateway::MainData();
    room->CabinetCapacity = 4;
    room->ExpandCount = 3;
    room->PlantSlots.clear();
    for (const RofPropsRow& row : RofManagerConfig::Instance()->PropsTable()->Rows()) {
      // Once four slots are filled, the remaining rows are merely passed over. A table with fewer
      // matching rows leaves Plants below 4, which the benchmarks check.
      if (row.PropType != 3 || room->PlantSlots.size() >= 4) continue;
      auto plant = std::make_shared<PlantInventoryData>();
      plant->PlantId = row.PlantType;
      plant->Skin =
          Specimen{.CropId = row.PlantType, .Grade = EQualityLevel::S, .Protocol = "RED"}.Raise().PlantSkinData;
      plant->BaseData = {.Appearance = 120, .Taste = 120, .Quality = 120, .Storage = 60, .Nutrition = 120};
      plant->BaseFreshDurationSeconds = 86400;
      plant->ExpirationHandler = OfflineTimeHandler::CreateHandler(86400);
      auto slot = std::make_shared<InventorySlot>();
      // Taken before the slot is added, so the indices run from 0 to 3.
      slot->Index = int(room->PlantSlots.size());
      slot->ItemId = row.ID;
      slot->Count = 1;
      slot->RarityId = 5;
      slot->PlantData = plant;
      room->PlantSlots.push_back(slot);
    }
    Plants = int(room->PlantSlots.size());
  }

  std::filesystem::path _folder =
      std::filesystem::temp_directory_path() / fmt::format("sproutlab-room-bench-{}", getpid());
  std::optional<Game> _game;
};

// Opening the screen on the full cabinet and running its first frame; each iteration opens it anew.
void CollectionRoomOpensFullCabinet(benchmark::State& state) {
  FullCabinetGame game;
  // This does not return: the loop below is skipped, but the counters are still set, so they must
  // cope with no samples and no panel.
  if (!game.Reached || game.Plants < 4) state.SkipWithError("no full cabinet on the home");
  std::vector<double> openMs;
  for (auto _ : state) {
    // Closing the panel, and the half second of game time after it, stay out of both the library's
    // time and the samples.
    state.PauseTiming();
    UIManager::Instance()->CloseView(UIPanel::BagPanel);
    for (int frame = 0; frame < 30; ++frame)
      FrameLoop::Get().RunFrame(FrameSeconds);
    state.ResumeTiming();
    const double start = ProcessMilliseconds();
    UIManager::Instance()->OpenView(UIPanel::BagPanel);
    // The first frame belongs to the sample, so work that opening puts off until then is counted
    // too.
    FrameLoop::Get().RunFrame(FrameSeconds);
    openMs.push_back(ProcessMilliseconds() - start);
  }
  const Ref<BagPanel> panel = UIManager::Instance()->GetViewModule<BagPanel>(UIPanel::BagPanel);
  state.counters["cells"] =
      panel ? double(panel->GetNode().GetComponentInChildren<InventoryGridView>()->CurrentCells().size()) : 0;
  const Ref<Node> picture = panel ? panel->GetNode().Find("Board/Middle/Top/PropImage") : Ref<Node>();
  state.counters["picture_parts"] = picture ? double(picture->GetComponentsInChildren<Image>().size()) : 0;
  // Reported by itself, as later openings may profit from what the first one loaded.
  state.counters["first_open_cpu_ms"] = openMs.empty() ? 0 : openMs.front();
  state.counters["open_cpu_ms_max"] = Percentile(openMs, 1);
  state.counters["open_cpu_ms_median"] = Percentile(openMs, 0.5);
}
// A fixed count keeps the library from calling the function repeatedly to find one, which would
// launch the game anew each time.
BENCHMARK(CollectionRoomOpensFullCabinet)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(20);

// The open screen, frame by frame, with four freshness bars draining and the countdown ticking.
void CollectionRoomFullCabinetFrames(benchmark::State& state) {
  FullCabinetGame game;
  if (!game.Reached || game.Plants < 4) state.SkipWithError("no full cabinet on the home");
  UIManager::Instance()->OpenView(UIPanel::BagPanel);
  // Lets one second of game time pass, so that the opening does not weigh on the samples.
  for (int frame = 0; frame < 60; ++frame)
    FrameLoop::Get().RunFrame(FrameSeconds);
  std::vector<double> frameMs;
  for (auto _ : state) {
    const double start = ProcessMilliseconds();
    FrameLoop::Get().RunFrame(FrameSeconds);
    frameMs.push_back(ProcessMilliseconds() - start);
  }
  state.counters["p99_ms"] = Percentile(frameMs, 0.99);
  state.counters["max_ms"] = Percentile(frameMs, 1);
}
// 1800 frames are 30 seconds of game time, and the 99th percentile disregards about the 18
// slowest.
BENCHMARK(CollectionRoomFullCabinetFrames)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->Iterations(60 * 30);

}  // namespace
}  // namespace sprout
