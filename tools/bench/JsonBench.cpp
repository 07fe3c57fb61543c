/*
 * Times JSON parsing and writing over one garden of generated records, built once before main
 * runs. Each benchmark prepares its input, a text or a node tree, in a lambda's capture and hands
 * the lambda to a shared timing loop, so that only the conversion is timed. The first four rows
 * pair the two libraries on text to tree and tree to text; the last two go between text and typed
 * records, through QJsonUtility alone.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/system/Random.h"
#include "framework/json/QJsonUtility.h"

// Aim: our library parses and writes a save of 200 KB at least as fast as nlohmann/json.
namespace sprout {
namespace {

struct SavedPart {
  uint64_t Id = 0;
  std::string Sprite;
  float X = 0, Y = 0, Scale = 0;
  bool IsMirrored = false;
  std::vector<int> Children;
  FIELDS(SavedPart, Id, Sprite, X, Y, Scale, IsMirrored, Children)
};

struct SavedPlant {
  int CropId = 0;
  std::string Name;
  int64_t HarvestedAt = 0;
  // MakeGarden leaves this unset, so every plant is measured with an empty optional.
  std::optional<std::string> Note;
  LiteDictionary<std::string, int> Counters;
  std::vector<SavedPart> Parts;
  FIELDS(SavedPlant, CropId, Name, HarvestedAt, Note, Counters, Parts)
};

struct SavedGarden {
  std::vector<SavedPlant> Plants;
  FIELDS(SavedGarden, Plants)
};

SavedGarden MakeGarden() {
  constexpr int Plants = 160;
  constexpr int PartsOfAPlant = 8;
  // The fixed seed gives every launch the same garden, which keeps timings comparable between
  // launches.
  RandomStream random(1);
  SavedGarden garden;
  for (int number = 0; number < Plants; ++number) {
    // The quotes in the name make writers escape and parsers unescape, and the time is too large
    // for 32 bits.
    SavedPlant plant{number, fmt::format("星光番茄 \"{}\"", number), 1772337600250 + number};
    for (int part = 0; part < PartsOfAPlant; ++part) {
      plant.Counters.Set(fmt::format("harvest_{}", part), random.Range(0, 5000));
      // Braces evaluate left to right, so the random draws keep a fixed order. Part 3 is
      // unmirrored, with children 3 and 4.
      plant.Parts.push_back({random.Bits() >> 24,
                             fmt::format("Plants/leaf_{}", part),
                             random.Range(-300.f, 300.f),
                             random.Range(0.f, 900.f),
                             random.Value(),
                             part % 2 == 0,
                             {part, part + 1}});
    }
    garden.Plants.push_back(std::move(plant));
  }
  return garden;
}

const SavedGarden Garden = MakeGarden();

template <class Work>
void Measure(benchmark::State& state, Work work) {
  for (auto _ : state) {
    // The result is a temporary, so destroying it is timed too.
    benchmark::DoNotOptimize(work());
  }
  // Counted after the loop, and from QJsonUtility's text even in the nlohmann rows.
  state.counters["bytes"] = double(QJsonUtility::ToJson(Garden).size());
}

void JsonParseOurs(benchmark::State& state) {
  Measure(state, [text = QJsonUtility::ToJson(Garden)] { return QJsonUtility::ToObject(text); });
}
BENCHMARK(JsonParseOurs)->Unit(benchmark::kMicrosecond);

void JsonParseNlohmann(benchmark::State& state) {
  Measure(state, [text = QJsonUtility::ToJson(Garden)] { return nlohmann::json::parse(text); });
}
BENCHMARK(JsonParseNlohmann)->Unit(benchmark::kMicrosecond);

// The nodes come from the records, as in a save: parsed ones would hold their numbers in a form quicker to write.
void JsonWriteOurs(benchmark::State& state) {
  Measure(state, [root = QJsonUtility::ToJsonObject(Garden)] { return root->Serialization(); });
}
BENCHMARK(JsonWriteOurs)->Unit(benchmark::kMicrosecond);

void JsonWriteNlohmann(benchmark::State& state) {
  Measure(state, [root = nlohmann::json::parse(QJsonUtility::ToJson(Garden))] { return root.dump(); });
}
BENCHMARK(JsonWriteNlohmann)->Unit(benchmark::kMicrosecond);

void JsonTextToRecords(benchmark::State& state) {
  Measure(state, [text = QJsonUtility::ToJson(Garden)] { return QJsonUtility::FromJson<SavedGarden>(text); });
}
BENCHMARK(JsonTextToRecords)->Unit(benchmark::kMicrosecond);

void JsonRecordsToText(benchmark::State& state) {
  Measure(state, [] { return QJsonUtility::ToJson(Garden); });
}
BENCHMARK(JsonRecordsToText)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sprout
