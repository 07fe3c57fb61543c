#include <chrono>

#include <benchmark/benchmark.h>

#include "BenchInstitute.h"
#include "engine/system/WritesBehind.h"
#include "framework/saves/SaveManager.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountRecords.h"

// What a save costs the frame that asks for it, on the account of a player who has every protocol.
namespace sprout {
namespace {

// The game document handed to the disk's own thread, as the opening's steps save it. Each iteration is the frame's
// part; the write itself is waited for outside the timing.
void GameDocumentWrittenBehind(benchmark::State& state) {
  const Institute institute(10);
  Account& account = *Account::Instance();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    account.WriteBehind(SaveData::Game);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    Files::FinishWritesBehind();
  }
}
BENCHMARK(GameDocumentWrittenBehind)->Unit(benchmark::kMicrosecond)->UseManualTime();

// The same document written at once, as a pause or a quit writes it.
void GameDocumentWrittenAtOnce(benchmark::State& state) {
  const Institute institute(10);
  Account& account = *Account::Instance();
  for (auto _ : state)
    account.ForceSave(SaveData::Game);
}
BENCHMARK(GameDocumentWrittenAtOnce)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// The two halves of the document's bytes: the snapshot that the frame takes, and the bytes that the disk's thread makes
// of it.
void GameDocumentSnapshot(benchmark::State& state) {
  const Institute institute(10);
  const ISaveSerializer& serializer = SaveManager::Instance()->GetConfig(SaveData::Game).Serializer();
  const AccountGameData& document = *Account::Instance()->AccountGameData;
  for (auto _ : state)
    benchmark::DoNotOptimize(serializer.Snapshot(document));
}
BENCHMARK(GameDocumentSnapshot)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void GameDocumentBytesOfASnapshot(benchmark::State& state) {
  const Institute institute(10);
  const ISaveSerializer& serializer = SaveManager::Instance()->GetConfig(SaveData::Game).Serializer();
  const SaveSnapshot snapshot = serializer.Snapshot(*Account::Instance()->AccountGameData);
  for (auto _ : state)
    benchmark::DoNotOptimize(snapshot());
  state.counters["bytes"] = double(snapshot()->size());
}
BENCHMARK(GameDocumentBytesOfASnapshot)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace sprout
