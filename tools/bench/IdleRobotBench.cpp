#include <algorithm>
#include <array>
#include <chrono>
#include <climits>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "BenchInstitute.h"
#include "cultivation/engine/host/PlantV3Host.h"
#include "cultivation/engine/rules/PlantV3Calculator.h"
#include "engine/fields/TypeOf.h"
#include "engine/system/Random.h"
#include "game/startup/assets/GameConstConfig.h"
#include "idle/strategy/PlantV3StrategyBrain.h"
#include "plants/model/UserCultivateData.h"

// The idle robot's play with no window: for each robot level and each protocol, whole runs over the same 10,000
// seeds, each move decided by the strategy brain and played through the run's host, as the robot plays them through
// the run screen. The label says what the runs came to; `slowest_decision_ms` is the cost of the dearest single
// decision, which must fit well within a frame of 16.7 ms.
namespace sprout {
namespace {

constexpr int SeedsPerRow = 10'000;
// A protocol level, and the institute's level by the time that a player has it, well past the robot's unlock.
constexpr int ProtocolLevel = 5;
constexpr int LabLevel = 10;
constexpr std::array Protocols{ProtocolType::Natural, ProtocolType::Precision, ProtocolType::Extreme};
constexpr int RobotLevels = 3;
// A decision that looks like the slowest so far is timed again this many times, and its cost is the quickest of those:
// a decision is a pure function of the run, so only the machine's other work makes it dearer.
constexpr int SlowestRetimings = 5;

using Clock = std::chrono::steady_clock;

PlantV3StrategyAction TimedDecision(const PlantV3RunData& run, const PlantV3ConfigData* config,
                                    const PlantV3StrategySet& strategies, Clock::duration& slowest) {
  Clock::time_point start = Clock::now();
  const PlantV3StrategyAction action = PlantV3StrategyBrain::DecideNextAction(&run, config, strategies);
  Clock::duration cost = Clock::now() - start;
  for (int again = 0; again < SlowestRetimings && cost > slowest; ++again) {
    start = Clock::now();
    benchmark::DoNotOptimize(PlantV3StrategyBrain::DecideNextAction(&run, config, strategies));
    cost = std::min(cost, Clock::now() - start);
  }
  slowest = std::max(slowest, cost);
  return action;
}

PlantV3Host::Result Play(PlantV3Host& host, PlantV3StrategyAction action) {
  using Action = PlantV3StrategyAction;
  switch (action) {
    case Action::EnterNatural:
      return host.EnterNaturalProtocol();
    case Action::EnterPrecision:
      return host.EnterPrecisionProtocol();
    case Action::EnterExtreme:
      return host.EnterExtremeProtocol();
    case Action::InspectLeft:
      return host.InspectNatural(ProtocolSide::Left);
    case Action::InspectRight:
      return host.InspectNatural(ProtocolSide::Right);
    case Action::PredictLeft:
      return host.ResolveNaturalPrediction(NaturalPrediction::Left);
    case Action::PredictEqual:
      return host.ResolveNaturalPrediction(NaturalPrediction::Equal);
    case Action::PredictRight:
      return host.ResolveNaturalPrediction(NaturalPrediction::Right);
    case Action::PrecisionHit:
      return host.HitPrecision();
    case Action::PrecisionStand:
      return host.StandPrecision();
    case Action::GuessHigher:
    case Action::GuessLower:
      return host.GuessExtreme(action == Action::GuessHigher);
    case Action::ExtremeCashOut:
      return host.CashOutExtreme();
    default:
      return nullptr;
  }
}

// What the robot's runs came to.
class RobotTally {
 public:
  void Add(const PlantV3RunData& run, const PlantV3ConfigData& config, int moves) {
    ++_runs;
    ++_ranks[size_t(run.FinalPlantRank)];
    _won += run.ProtocolResult && run.ProtocolResult->Won;
    _protocolMultiplier += run.ProtocolMultiplier;
    _score += run.SettlementDisplayFinalScore;
    _profit += PlantV3Calculator::GetSellPriceByTotalScore(config, run.SettlementDisplayFinalScore) +
               run.SettlementExtraGoldReward - run.TotalCost;
    _moves += moves;
  }

  std::string Describe(double slowestMilliseconds) const {
    std::string text;
    for (size_t rank = 0; rank < _ranks.size(); ++rank) {
      text += fmt::format("{} {:2.0f}%  ", EnumName(PlantV3Rank(rank)), 100.0 * _ranks[rank] / _runs);
    }
    return text + fmt::format(
                      "won {:4.1f}%  protocol x{:<5.2f} score {:6.0f}  profit {:6.0f}  moves {:4.1f}  "
                      "slowest decision {:.1f} us",
                      100.0 * _won / _runs, _protocolMultiplier / _runs, _score / _runs, _profit / _runs,
                      double(_moves) / _runs, slowestMilliseconds * 1000);
  }

 private:
  int _runs = 0;
  std::array<int, size_t(PlantV3Rank::S) + 1> _ranks{};
  int _won = 0;
  double _protocolMultiplier = 0;
  double _score = 0;
  double _profit = 0;
  int64_t _moves = 0;
};

void PlayAsRobot(benchmark::State& state, int robotLevel, ProtocolType protocol) {
  const Institute institute(ProtocolLevel);
  const AFKRobotLevelConfig& level = GameConstConfig::Instance()->AFKRobotConfig->GetLevel(robotLevel);
  const PlantV3StrategySet strategies{level.NaturalStrategy(), level.PrecisionStrategy(), level.ExtremeStrategy()};
  const auto provider = std::make_shared<PlantV3ConfigProvider>();
  const auto progression = std::make_shared<const PlantV3Host::Progression>(PlantV3ProgressionResolver::Resolve(
      *provider->GetActiveConfig(), LabLevel, ProtocolLevel, ProtocolLevel, ProtocolLevel));
  PlantV3Host host(provider);
  RandomStream seeds(1);
  RobotTally tally;
  Clock::duration slowest{};
  for (auto _ : state) {
    const auto plant = std::make_shared<UserCultivateData>();
    plant->V3RunData = PlantV3RunData::Create(seeds.Range(1, INT_MAX), {});
    host.Init(plant, progression);
    host.ExecutePhase1();
    host.ExecutePhase2();
    const PlantV3RunData& run = *plant->V3RunData;
    if (!Play(host, PlantV3StrategyBrain::ResolveEntryAction(protocol))->Success) {
      return state.SkipWithError("the protocol could not be entered");
    }
    int moves = 0;
    while (run.CurrentPhase == PlantV3Phase::Protocol) {
      const PlantV3StrategyAction action = TimedDecision(run, host.Config(), strategies, slowest);
      const PlantV3Host::Result result = Play(host, action);
      if (!result || !result->Success) return state.SkipWithError("the robot chose a move that the run refused");
      ++moves;
    }
    if (!host.ExecuteSettlement()) return state.SkipWithError("a run was not settled");
    tally.Add(run, *host.Config(), moves);
  }
  const double slowestMilliseconds = std::chrono::duration<double, std::milli>(slowest).count();
  state.counters["slowest_decision_ms"] = slowestMilliseconds;
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(tally.Describe(slowestMilliseconds));
}

bool AddRows() {
  for (int level = 1; level <= RobotLevels; ++level) {
    for (const ProtocolType protocol : Protocols) {
      const std::string name = fmt::format("IdleRobot/level:{}/{}", level, EnumName(protocol));
      benchmark::RegisterBenchmark(name.c_str(), PlayAsRobot, level, protocol)
          ->Iterations(SeedsPerRow)
          ->Unit(benchmark::kMicrosecond);
    }
  }
  return true;
}

[[maybe_unused]] const bool HasRows = AddRows();

}  // namespace
}  // namespace sprout
