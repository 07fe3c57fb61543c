#include <algorithm>
#include <array>
#include <climits>
#include <filesystem>
#include <tuple>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "SensiblePlayer.h"
#include "app/RegisterGame.h"
#include "cultivation/engine/host/PlantV3Host.h"
#include "cultivation/engine/rules/PlantV3Calculator.h"
#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/host/Application.h"
#include "engine/system/Random.h"
#include "game/startup/account/Account.h"
#include "game/startup/assets/DefaultPackage.h"
#include "game/startup/saves/AccountSaveConfigs.h"
#include "institute/expo/ExpoAwardCalculator.h"
#include "institute/expo/ExpoRecords.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "plants/model/UserCultivateData.h"
#include "plants/skills/SkillData.h"

// Aim: 10,000 whole runs a second. The labels are what the balance file is tuned with: see docs/balance.md.
namespace sprout {
namespace {

constexpr int RunsPerRow = 20'000;
constexpr int64_t Purse = 1'000'000'000;
constexpr float EvolutionScore = 5000;
constexpr float CinematicScore = 10'000;
constexpr int MiddleLabLevel = 10;
// A protocol level, and the institute's level by the time that a player has it.
constexpr std::pair<int, int> Stages[] = {{0, 1}, {5, MiddleLabLevel}, {10, 25}};
constexpr PlayStyle Styles[] = {PlayStyle::NaturalBlind, PlayStyle::NaturalPeeking, PlayStyle::Precision,
                                PlayStyle::Extreme};

// The game without a window, on a throwaway account that has every protocol and the first level of each skill that
// `level` opens.
class Institute {
 public:
  explicit Institute(int level) {
    Log::SetConsoleEnabled(false);
    std::filesystem::create_directory(_folder);
    Application::Get().SetDataFolder(_folder);
    RegisterGame(TypeRegistry::Get());
    UseShippedPackage();
    SetAccountSaveConfigs();

    AccountGameData& game = *Account::Instance()->AccountGameData;
    game.OverlyCurrency(Purse, false);
    for (const char* colour : {"GREEN", "BLUE", "RED"}) {
      game.MvpStrategy[colour] = true;
      for (const int opensAt : {3, 6, 10}) {
        if (level >= opensAt) game.SkillTreeData->SetSkillLevel(colour, opensAt, 1);
      }
    }
  }

  ~Institute() {
    ShutDownEngine();
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
    Log::SetConsoleEnabled(true);
  }

 private:
  std::filesystem::path _folder = std::filesystem::temp_directory_path() / ("sproutlab-bench-" + Random::Guid());
};

// What many settled runs came to.
class Tally {
 public:
  void Add(const PlantV3RunData& run, const PlantV3ConfigData& config) {
    const float score = run.SettlementDisplayFinalScore;
    ++_runs;
    ++_ranks[size_t(run.FinalPlantRank)];
    _evolutionScores += score >= EvolutionScore;
    _cinematicScores += score >= CinematicScore;
    _multiplier += run.TotalMultiplier();
    _spent += run.TotalCost;
    _earned += PlantV3Calculator::GetSellPriceByTotalScore(config, score) + run.SettlementExtraGoldReward;
    _research += run.SettlementResearchReward;
  }

  std::string Describe() const {
    std::string text;
    for (size_t rank = 0; rank < _ranks.size(); ++rank) {
      text += fmt::format("{} {:2.0f}%  ", EnumName(PlantV3Rank(rank)), Percent(_ranks[rank]));
    }
    return text + fmt::format(
                      "5000+ {:4.1f}%  10000+ {:4.1f}%  x{:<5.1f} cost {:4.0f}  profit {:5.0f}  return {:5.2f}  "
                      "research {:2.0f}",
                      Percent(_evolutionScores), Percent(_cinematicScores), _multiplier / _runs, _spent / _runs,
                      (_earned - _spent) / _runs, _earned / _spent, _research / _runs);
  }

 private:
  double Percent(int count) const { return 100.0 * count / _runs; }

  int _runs = 0;
  std::array<int, size_t(PlantV3Rank::S) + 1> _ranks{};
  int _evolutionScores = 0;
  int _cinematicScores = 0;
  double _multiplier = 0;
  double _spent = 0;
  double _earned = 0;
  double _research = 0;
};

// How the entries of one stage fare at an expo of one rank, judged on the shipped awards: "good" is an S run, "poor" a
// D or C run.
class ExpoTally {
 public:
  void Add(const UserCultivateData& plant, PlantV3Rank rank) {
    CycleBestPlantData entry;
    const PlantBaseData stats = plant.PlantAttributes();
    entry.UpdateData(plant.CropId, stats.NormalizedAvg01_0to200Percent(165), "", stats, nullptr, 1, 1, 1, 1, -1);
    _entries.emplace_back(entry, rank);
  }

  // The shares at the shipped reference, and at each of `references` in place of it.
  std::string Describe(EResearchRank expoRank, const std::vector<float>& references) const {
    std::vector<float> averages;
    for (const auto& [entry, rank] : _entries)
      averages.push_back(ExpoAwardCalculator::CalculateAverageDimensionScore(entry));
    std::ranges::sort(averages);
    auto at = [&](double share) {
      return averages.empty() ? 0.0f : averages[size_t(share * double(averages.size() - 1))];
    };
    std::string text = fmt::format("stat mean p10 {:.0f} p50 {:.0f} p90 {:.0f} | ", at(0.1), at(0.5), at(0.9));
    text += Shares(expoRank, ExpoAwardCalculator::GetAwardDimensionReferenceScore()) + " (shipped)";
    for (const float reference : references)
      text += " | " + Shares(expoRank, reference);
    return text;
  }

 private:
  // Of all entries, those that win any award but the lowest, the top award and the lowest; of the good ones, those that
  // win; of the poor ones and the rest, those that take the lowest.
  std::string Shares(EResearchRank expoRank, float reference) const {
    const auto& awards = ResearchInstituteMgr::Instance()->ExpoConfig().AwardList;
    const RankDefine& define = ExpoAwardCalculator::GetRankDefine(expoRank);
    int any = 0, top = 0, lowest = 0, good = 0, goodAny = 0, poor = 0, poorLowest = 0, better = 0, betterLowest = 0;
    for (const auto& [entry, rank] : _entries) {
      bool wonAny = false, wonTop = false, wonLowest = false;
      for (const ExpoAwardItem& award : awards) {
        if (!ExpoAwardCalculator::IsAwardUnlocked(award, expoRank)) continue;
        ExpoAwardItem judged = award;
        float total = 0;
        int count = 0;
        const PlantBaseData& stats = entry.plantAttributes;
        const bool specific = award.conditionType == EAwardConditionType::HighestSpecificSum;
        ExpoAwardCalculator::AddDimension(!specific || award.reqAppearance, stats.Appearance, total, count);
        ExpoAwardCalculator::AddDimension(!specific || award.reqTaste, stats.Taste, total, count);
        ExpoAwardCalculator::AddDimension(!specific || award.reqQuality, stats.Quality, total, count);
        ExpoAwardCalculator::AddDimension(!specific || award.reqStorage, stats.Storage, total, count);
        ExpoAwardCalculator::AddDimension(!specific || award.reqNutrition, stats.Nutrition, total, count);
        const float raw = ExpoAwardCalculator::CalculateReferencedTrackScore(
            count ? total / float(count) : ExpoAwardCalculator::CalculateAverageDimensionScore(entry), reference);
        if (award.conditionType == EAwardConditionType::LowestTotal) {
          wonLowest |= raw <= define.lowScoreTriggerScore;
        } else if (raw >= define.breakthroughScore) {
          wonAny = true;
          wonTop |= award.conditionType == EAwardConditionType::HighestTotal;
        }
      }
      const bool isGood = rank == PlantV3Rank::S;
      const bool isPoor = rank <= PlantV3Rank::C;
      any += wonAny;
      top += wonTop;
      lowest += wonLowest;
      good += isGood;
      goodAny += isGood && wonAny;
      poor += isPoor;
      poorLowest += isPoor && wonLowest;
      better += !isPoor;
      betterLowest += !isPoor && wonLowest;
    }
    auto percent = [](int part, int whole) { return whole ? 100.0 * part / whole : 0.0; };
    const int all = int(_entries.size());
    return fmt::format(
        "R {:.0f}: wins {:.0f}% top {:.0f}% lowest {:.0f}% good wins {:.0f}% lowest poor {:.0f}% rest {:.0f}%",
        reference, percent(any, all), percent(top, all), percent(lowest, all), percent(goodAny, good),
        percent(poorLowest, poor), percent(betterLowest, better));
  }

  std::vector<std::pair<CycleBestPlantData, PlantV3Rank>> _entries;
};

// Plays the row's runs, every row the same seeds, hands each settled run to `settled` and labels the row with what
// `describe` says, while the game still runs.
template <class Settled, class Describe>
void PlaySeededRuns(benchmark::State& state, PlayStyle style, int level, int labLevel, Settled settled,
                    Describe describe) {
  const Institute institute(level);
  const auto provider = std::make_shared<PlantV3ConfigProvider>();
  const auto progression = std::make_shared<const PlantV3Host::Progression>(
      PlantV3ProgressionResolver::Resolve(*provider->GetActiveConfig(), labLevel, level, level, level));
  PlantV3Host host(provider);
  RandomStream seeds(1);
  for (auto _ : state) {
    const auto plant = std::make_shared<UserCultivateData>();
    plant->V3RunData = PlantV3RunData::Create(seeds.Range(1, INT_MAX), {});
    host.Init(plant, progression);
    PlaySensibly(host, style);
    if (plant->V3RunData->CurrentPhase != PlantV3Phase::Submit) return state.SkipWithError("a run was not settled");
    settled(*plant, *host.Config());
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(describe());
}

void PlayRuns(benchmark::State& state, PlayStyle style, int level, int labLevel) {
  Tally tally;
  const auto add = [&](const UserCultivateData& plant, const PlantV3ConfigData& config) {
    tally.Add(*plant.V3RunData, config);
  };
  PlaySeededRuns(state, style, level, labLevel, add, [&] { return tally.Describe(); });
}

// The entries that runs of one stage make for an expo of that rank; the label says how they fare, at the shipped
// reference of the judging and at two others.
void JudgeEntries(benchmark::State& state, PlayStyle style, int level, int labLevel, EResearchRank expoRank) {
  ExpoTally tally;
  const auto add = [&](const UserCultivateData& plant, const PlantV3ConfigData&) {
    tally.Add(plant, plant.V3RunData->FinalPlantRank);
  };
  PlaySeededRuns(state, style, level, labLevel, add, [&] { return tally.Describe(expoRank, {400, 600}); });
}

void AddRow(std::string_view table, PlayStyle style, int level, int labLevel) {
  const std::string name = fmt::format("{}/{}/level:{}/lab:{}", table, EnumName(style), level, labLevel);
  benchmark::RegisterBenchmark(name.c_str(), PlayRuns, style, level, labLevel)
      ->Iterations(RunsPerRow)
      ->Unit(benchmark::kMicrosecond);
}

bool AddRows() {
  for (const auto& [level, labLevel] : Stages) {
    for (const PlayStyle style : Styles) {
      AddRow("WholeRuns", style, level, labLevel);
    }
  }
  for (const PlayStyle style : Styles) {
    for (int level = 0; level <= PlantV3ProgressionResolver::MaxProtocolLevel; ++level) {
      AddRow("EachLevel", style, level, MiddleLabLevel);
    }
  }
  // The expo opens at level 9 of the institute, at Bronze; Gold comes some twenty levels of the protocols later, and
  // the ranks above it play at the top of the protocols.
  constexpr std::tuple<int, int, EResearchRank> ExpoStages[] = {
      {5, 10, EResearchRank::Bronze},    {5, 10, EResearchRank::Silver},       {10, 25, EResearchRank::Gold},
      {10, 25, EResearchRank::Platinum}, {10, 30, EResearchRank::Diamond},     {10, 30, EResearchRank::Super},
      {10, 30, EResearchRank::King},     {10, 30, EResearchRank::UniverseKing}};
  for (const auto& [level, labLevel, expoRank] : ExpoStages) {
    for (const PlayStyle style : Styles) {
      const std::string name =
          fmt::format("ExpoEntries/{}/level:{}/lab:{}/{}", EnumName(style), level, labLevel, EnumName(expoRank));
      benchmark::RegisterBenchmark(name.c_str(), JudgeEntries, style, level, labLevel, expoRank)
          ->Iterations(RunsPerRow / 5)
          ->Unit(benchmark::kMicrosecond);
    }
  }
  return true;
}

[[maybe_unused]] const bool HasRows = AddRows();

}  // namespace
}  // namespace sprout
