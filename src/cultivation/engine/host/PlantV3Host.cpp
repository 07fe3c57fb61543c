/*
 * Starts or resumes a run and takes it through its first two paid steps, with the helpers for
 * gold, saving and quest counts that the rest of the class uses. Init has to come first, since it
 * sets the record and the levels that the others read. Each step checks the phase, answers a
 * repeat with the stored result, takes the gold, has its controller change the run, and ends in
 * CompleteStep, which moves the phase on and saves. Achievements earned on the way wait in two
 * pending members until a flush.
 */
#include "cultivation/engine/host/PlantV3Host.h"

#include <utility>

#include "cultivation/engine/host/PlantV3RouteHelper.h"
#include "game/startup/account/Account.h"
#include "home/achievements/AchievementMgr.h"
#include "plants/model/UserCultivateData.h"
#include "story/quests/DailyQuestProgressGate.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

template <class StepResult>
std::shared_ptr<StepResult> RefuseStep(std::string_view message) {
  auto result = std::make_shared<StepResult>();
  result->Success = false;
  result->ErrorMessage = message;
  return result;
}

}  // namespace

PlantV3Host::PlantV3Host(std::shared_ptr<IPlantV3ConfigProvider> configProvider)
    : _configProvider(configProvider ? std::move(configProvider) : std::make_shared<PlantV3ConfigProvider>()) {}

void PlantV3Host::Init(std::shared_ptr<UserCultivateData> cultivateData,
                       std::shared_ptr<const Progression> progression) {
  // The record is kept last, so that a failure leaves no run without its configuration.
  _cultivateData = nullptr;
  _baseConfig = _configProvider->GetActiveConfig();
  _progression = std::move(progression);
  if (!_progression) _progression = std::make_shared<Progression>(PlantV3ProgressionResolver::Resolve(*_baseConfig));
  // Whatever an earlier run had queued and not flushed is dropped here.
  _pendingProtocolAchievementCodes.clear();
  _pendingSettlementAchievementProgressData.reset();
  PlantV3RouteHelper::EnsureRunData(cultivateData.get(), _configProvider.get());
  _cultivateData = std::move(cultivateData);

  Run().CurrentPlantData.Clamp(Config()->economy.statCap);
  // A resumed run keeps its phase; one that is still Idle starts as a seedling, without which
  // ExecutePhase1 would refuse it.
  if (Phase() == PlantV3Phase::Idle) Run().CurrentPhase = PlantV3Phase::Seedling;
  RefreshSkillSnapshot();
}

// The runtime fills the snapshot first, then the three levels are overwritten with those of the
// resolved progression, so that they agree with the numbers in Config.
void PlantV3Host::RefreshSkillSnapshot() {
  if (!RunData()) return;
  PlantV3SkillRuntime::RefreshSnapshot(Run(), *Config());
  PlantV3SkillSnapshot& skills = Run().SkillSnapshot;
  skills.NaturalProtocolLevel = _progression->NaturalLevel;
  skills.PrecisionProtocolLevel = _progression->PrecisionLevel;
  skills.ExtremeProtocolLevel = _progression->ExtremeLevel;
}

std::shared_ptr<PlantV3RunData> PlantV3Host::RunData() const {
  return _cultivateData ? _cultivateData->V3RunData : nullptr;
}

std::shared_ptr<Phase1Result> PlantV3Host::ExecutePhase1() {
  const auto refuse = RefuseStep<Phase1Result>;
  // Growth passes too, so that a repeat after success reaches the stored result instead of a
  // refusal.
  if (Phase() != PlantV3Phase::Seedling && Phase() != PlantV3Phase::Growth) return refuse("当前阶段不能执行育苗。");
  if (Run().HasPhase1Completed()) return Run().Phase1Result;
  // Paying is the last check, so that neither a refusal nor a repeat above it costs gold.
  if (!TryConsumeGold(Config()->p1.cost)) return refuse("金币不足，无法开始育苗。");
  auto result = _phase1Controller.Execute(Run(), *Config());
  CompleteStep(result->Cost, PlantV3Phase::Growth, int(E_GrowthStage::Development));
  return result;
}

std::shared_ptr<Phase2RouletteResult> PlantV3Host::ExecutePhase2() {
  const auto refuse = RefuseStep<Phase2RouletteResult>;
  if (Phase() != PlantV3Phase::Growth && Phase() != PlantV3Phase::Maturity)
    return refuse("当前阶段不能执行生长期轮盘。");
  if (!Run().HasPhase1Completed()) return refuse("请先完成育苗阶段。");
  if (Run().HasPhase2Completed()) return Run().Phase2Result;
  if (!TryConsumeGold(Config()->p2.cost)) return refuse("金币不足，无法启动命运轮盘。");
  auto result = _phase2Controller.Execute(Run(), *Config(), _progression.get());
  CompleteStep(result->Cost, PlantV3Phase::Maturity, int(E_GrowthStage::Growth));
  return result;
}

void PlantV3Host::FlushPendingProtocolAchievements() {
  if (_pendingProtocolAchievementCodes.empty()) return;
  // The queue is emptied before the first push, so a code queued meanwhile waits for the next
  // flush.
  for (const AchievementCode code : std::exchange(_pendingProtocolAchievementCodes, {})) {
    AchievementMgr::Instance()->Push(code, 1);
  }
  SaveAtStageBoundary();
}

void PlantV3Host::FlushPendingSettlementAchievements() {
  const auto progress = std::exchange(_pendingSettlementAchievementProgressData, std::nullopt);
  if (!progress) return;
  AchievementMgr::Instance()->UpdateCode(AchievementCode::PrecisionWinStreakCount, progress->PrecisionWinStreakCount);
  AchievementMgr::Instance()->UpdateCode(AchievementCode::PrecisionLoseStreakCount, progress->PrecisionLoseStreakCount);
  SaveAtStageBoundary();
}

void PlantV3Host::SaveAtStageBoundary() {
  Account::Instance()->Save(SaveData::Game);
}

bool PlantV3Host::TryConsumeGold(int cost) {
  // A free step sends no event. A balance equal to the cost is enough: with 100 gold, a cost of
  // 100 passes and 101 is refused.
  if (cost <= 0) return true;
  if (Account::Instance()->AccountGameData->GoldCurrency() < cost) return false;
  EventManager::Instance()->SendEvent(GameEventCode::AddGold, -cost, false);
  return true;
}

void PlantV3Host::CountDaily(std::string_view key) {
  DailyQuestProgressGate::Overly(key, 1);
}

PlantV3RunData& PlantV3Host::Run() const {
  return *_cultivateData->V3RunData;
}

PlantV3Phase PlantV3Host::Phase() const {
  return PlantV3RouteHelper::HasV3Run(_cultivateData.get()) ? Run().CurrentPhase : PlantV3Phase::Idle;
}

// The save comes last, so that it covers the new phase, the stage and the refreshed skills.
void PlantV3Host::CompleteStep(int cost, PlantV3Phase nextPhase, int stageIndex) {
  Run().TotalCost += cost;
  Run().CurrentPhase = nextPhase;
  _cultivateData->CurrentStageIndex = stageIndex;
  RefreshSkillSnapshot();
  SaveAtStageBoundary();
}

}  // namespace sprout
