#include <algorithm>
#include <array>
#include <climits>
#include <span>
#include <tuple>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "BenchInstitute.h"
#include "SensiblePlayer.h"
#include "cultivation/engine/host/PlantV3Host.h"
#include "cultivation/engine/rules/PlantV3Calculator.h"
#include "engine/system/Random.h"
#include "institute/expo/ExpoAwardCalculator.h"
#include "institute/expo/ExpoRecords.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "plants/model/UserCultivateData.h"

// Aim: 10,000 whole runs a second. The labels are what the balance file is tuned with: see docs/balance.md.
namespace sprout {
namespace {

constexpr int RunsPerRow = 20'000;
constexpr int ExpoRunsPerStyle = 4000;
constexpr float EvolutionScore = 5000;
constexpr float CinematicScore = 10'000;
constexpr int MiddleLabLevel = 10;
// A protocol level, and the institute's level by the time that a player has it.
constexpr std::pair<int, int> Stages[] = {{0, 1}, {5, MiddleLabLevel}, {10, 25}};
constexpr PlayStyle Styles[] = {PlayStyle::NaturalBlind, PlayStyle::NaturalPeeking, PlayStyle::Precision,
                                PlayStyle::Extreme};

// What many settled runs came to.
class Tally {
 public:
  void Add(const PlantV3RunData& run, const PlantV3ConfigData& config) {
    const float score = run.SettlementDisplayFinalScore;
    ++_runs;
    ++_ranks[size_t(run.FinalPlantRank)];
    _evolutionScores += score >= EvolutionScore;
    _cinematicScores += score >= CinematicScore;
    _fullEvolutions += run.FinalGlobalEvolution;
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
                      "5000+ {:4.1f}%  10000+ {:4.1f}%  full evolution {:4.2f}%  x{:<5.1f} cost {:4.0f}  "
                      "profit {:5.0f}  return {:5.2f}  research {:2.0f}",
                      Percent(_evolutionScores), Percent(_cinematicScores), Percent(_fullEvolutions),
                      _multiplier / _runs, _spent / _runs, (_earned - _spent) / _runs, _earned / _spent,
                      _research / _runs);
  }

 private:
  double Percent(int count) const { return 100.0 * count / _runs; }

  int _runs = 0;
  std::array<int, size_t(PlantV3Rank::S) + 1> _ranks{};
  int _evolutionScores = 0;
  int _cinematicScores = 0;
  int _fullEvolutions = 0;
  double _multiplier = 0;
  double _spent = 0;
  double _earned = 0;
  double _research = 0;
};

// How the entries of one stage fare at an expo of one rank, the four styles of play together, judged by the shipped
// awards and lines. "Good" is a run of the best third of the stage by final score, "poor" a D or C run. (An S run is
// no mark of a good one: from the middle of the protocols a half to two thirds of all runs end as S.)
class ExpoTally {
 public:
  void Add(const UserCultivateData& plant, PlayStyle style) {
    CycleBestPlantData entry;
    const PlantBaseData stats = plant.PlantAttributes();
    entry.UpdateData(plant.CropId, stats.NormalizedAvg01_0to200Percent(165), "", stats, nullptr, 1, 1, 1, 1, -1);
    _entries.push_back({entry, plant.V3RunData->FinalPlantRank, style, plant.V3RunData->SettlementDisplayFinalScore});
  }

  std::string Describe(EResearchRank expoRank) const {
    const auto& awards = ResearchInstituteMgr::Instance()->ExpoConfig().AwardList;
    const ResearchInstituteData judged;
    std::vector<float> scores;
    for (const Entry& entry : _entries)
      scores.push_back(entry.Score);
    const float goodScore = At(scores, 2.0 / 3);
    // A player who keeps to one style judges "good" by their own runs: the best third of that style's.
    std::array<float, std::size(Styles)> ownGoodScore{};
    for (const PlayStyle style : Styles) {
      std::vector<float> own;
      for (const Entry& entry : _entries) {
        if (entry.Style == style) own.push_back(entry.Score);
      }
      ownGoodScore[size_t(style)] = At(own, 2.0 / 3);
    }
    int sRuns = 0, any = 0, top = 0, lowest = 0, good = 0, goodAny = 0, poor = 0, poorLowest = 0, better = 0,
        betterLowest = 0;
    std::array<int, std::size(Styles)> styleGood{}, styleGoodAny{}, ownGood{}, ownGoodAny{};
    // On the highest awards, the stat mean that the top award judges of each entry, and the best mean that any of them
    // judges of each good entry.
    std::vector<float> totals, goodBests;
    for (const Entry& entry : _entries) {
      bool wonAny = false, wonTop = false, wonLowest = false;
      float total = 0, best = 0;
      for (const ExpoAwardEvaluationResult& result :
           ExpoAwardCalculator::EvaluateAwardTracks(awards, entry.Plant, expoRank, judged)) {
        const EAwardConditionType condition = result.Award.conditionType;
        if (condition == EAwardConditionType::LowestTotal) {
          wonLowest |= result.PlayerWon;
          continue;
        }
        wonAny |= result.PlayerWon;
        best = std::max(best, JudgedMean(result.Award, entry.Plant.plantAttributes));
        if (condition == EAwardConditionType::HighestTotal) {
          wonTop |= result.PlayerWon;
          total = JudgedMean(result.Award, entry.Plant.plantAttributes);
        }
      }
      const bool isGood = entry.Score >= goodScore;
      sRuns += entry.Rank == PlantV3Rank::S;
      const bool isPoor = entry.Rank <= PlantV3Rank::C;
      any += wonAny;
      top += wonTop;
      lowest += wonLowest;
      good += isGood;
      goodAny += isGood && wonAny;
      styleGood[size_t(entry.Style)] += isGood;
      styleGoodAny[size_t(entry.Style)] += isGood && wonAny;
      const bool isOwnGood = entry.Score >= ownGoodScore[size_t(entry.Style)];
      ownGood[size_t(entry.Style)] += isOwnGood;
      ownGoodAny[size_t(entry.Style)] += isOwnGood && wonAny;
      poor += isPoor;
      poorLowest += isPoor && wonLowest;
      better += !isPoor;
      betterLowest += !isPoor && wonLowest;
      totals.push_back(total);
      if (isGood) goodBests.push_back(best);
    }
    auto percent = [](int part, int whole) { return whole ? 100.0 * part / whole : 0.0; };
    const int all = int(_entries.size());
    std::string text = fmt::format(
        "good from {:.0f} | S {:.0f}% poor {:.0f}% | wins {:.0f}% top {:.1f}% lowest {:.0f}% | good wins {:.0f}% (",
        goodScore, percent(sRuns, all), percent(poor, all), percent(any, all), percent(top, all), percent(lowest, all),
        percent(goodAny, good));
    for (const PlayStyle style : Styles) {
      text += fmt::format("{}{} {:.0f}", style == Styles[0] ? "" : ", ", EnumName(style),
                          percent(styleGoodAny[size_t(style)], styleGood[size_t(style)]));
    }
    text += ") | own best third wins (";
    for (const PlayStyle style : Styles) {
      text += fmt::format("{}{} {:.0f} from {:.0f}", style == Styles[0] ? "" : ", ", EnumName(style),
                          percent(ownGoodAny[size_t(style)], ownGood[size_t(style)]), ownGoodScore[size_t(style)]);
    }
    // The stat means at which the line would give the top award to 15% of the entries, and something to 65% of the
    // good ones: the line is the mean times 100 over the reference.
    text +=
        fmt::format(") | lowest poor {:.0f}% rest {:.0f}% | mean for top 15%: {:.0f}, for good 65%: {:.0f}",
                    percent(poorLowest, poor), percent(betterLowest, better), At(totals, 0.85), At(goodBests, 0.35));
    return text;
  }

 private:
  // The score below which `share` of `scores` lie.
  static float At(std::vector<float> scores, double share) {
    if (scores.empty()) return 0;
    std::ranges::sort(scores);
    return scores[size_t(share * double(scores.size() - 1))];
  }

  // The mean of the stats that a highest award looks at, unbounded by the track.
  static float JudgedMean(const ExpoAwardItem& award, const PlantBaseData& stats) {
    const bool specific = award.conditionType == EAwardConditionType::HighestSpecificSum;
    float total = 0;
    int count = 0;
    ExpoAwardCalculator::AddDimension(!specific || award.reqAppearance, stats.Appearance, total, count);
    ExpoAwardCalculator::AddDimension(!specific || award.reqTaste, stats.Taste, total, count);
    ExpoAwardCalculator::AddDimension(!specific || award.reqQuality, stats.Quality, total, count);
    ExpoAwardCalculator::AddDimension(!specific || award.reqStorage, stats.Storage, total, count);
    ExpoAwardCalculator::AddDimension(!specific || award.reqNutrition, stats.Nutrition, total, count);
    return count ? total / float(count) : JudgedMean({}, stats);
  }

  struct Entry {
    CycleBestPlantData Plant;
    PlantV3Rank Rank;
    PlayStyle Style;
    float Score = 0;
  };
  std::vector<Entry> _entries;
};

// Plays the row's runs, every row the same seeds, the styles of `styles` in turn; hands each settled run to `settled`
// with its style and labels the row with what `describe` says, while the game still runs.
template <class Settled, class Describe>
void PlaySeededRuns(benchmark::State& state, std::span<const PlayStyle> styles, int level, int labLevel,
                    Settled settled, Describe describe) {
  const Institute institute(level);
  const auto provider = std::make_shared<PlantV3ConfigProvider>();
  const auto progression = std::make_shared<const PlantV3Host::Progression>(
      PlantV3ProgressionResolver::Resolve(*provider->GetActiveConfig(), labLevel, level, level, level));
  PlantV3Host host(provider);
  RandomStream seeds(1);
  size_t turn = 0;
  for (auto _ : state) {
    const PlayStyle style = styles[turn++ % styles.size()];
    const auto plant = std::make_shared<UserCultivateData>();
    plant->V3RunData = PlantV3RunData::Create(seeds.Range(1, INT_MAX), {});
    host.Init(plant, progression);
    PlaySensibly(host, style);
    if (plant->V3RunData->CurrentPhase != PlantV3Phase::Submit) return state.SkipWithError("a run was not settled");
    settled(*plant, *host.Config(), style);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(describe());
}

void PlayRuns(benchmark::State& state, PlayStyle style, int level, int labLevel) {
  Tally tally;
  const auto add = [&](const UserCultivateData& plant, const PlantV3ConfigData& config, PlayStyle) {
    tally.Add(*plant.V3RunData, config);
  };
  PlaySeededRuns(state, {&style, 1}, level, labLevel, add, [&] { return tally.Describe(); });
}

// The entries that runs of one stage make for an expo of that rank, and how they fare there.
void JudgeEntries(benchmark::State& state, int level, int labLevel, EResearchRank expoRank) {
  ExpoTally tally;
  const auto add = [&](const UserCultivateData& plant, const PlantV3ConfigData&, PlayStyle style) {
    tally.Add(plant, style);
  };
  PlaySeededRuns(state, Styles, level, labLevel, add, [&] { return tally.Describe(expoRank); });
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
    const std::string name = fmt::format("ExpoEntries/level:{}/lab:{}/{}", level, labLevel, EnumName(expoRank));
    benchmark::RegisterBenchmark(name.c_str(), JudgeEntries, level, labLevel, expoRank)
        ->Iterations(ExpoRunsPerStyle * int(std::size(Styles)))
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}

[[maybe_unused]] const bool HasRows = AddRows();

}  // namespace
}  // namespace sprout
