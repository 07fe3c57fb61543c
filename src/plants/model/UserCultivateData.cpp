/*
 * Carries one cultivation from its crop row to its final grade. InitData resets the state and
 * enters stage 0, and each later NextStage clears the options, advances the index, prepares
 * strategies and saves. Strategies chosen meanwhile are counted in StrategyLog, which is copied to
 * PhaseContext at each commit. Grade and score come from the settled result where one resolves,
 * otherwise from the current attributes.
 */
#include "plants/model/UserCultivateData.h"

#include <numeric>

#include "cultivation/engine/settlement/PlantV3ResultUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/tables/RofManagerConfig.h"
#include "game/startup/account/Account.h"
#include "game/startup/assets/GameConstConfig.h"
#include "plants/strategy/PlantStrategySystem.h"

namespace sprout {
namespace {

constexpr int FallbackCropId = 0;
constexpr int NotChosen = -1;
constexpr float MaturitySteps = 10;

const RofCropsRow* FindCrop(int cropId) {
  return RofManagerConfig::Instance()->RofCropsTable()->GetDataByID(cropId);
}

int StageCountOf(int cropId) {
  const RofCropsRow* crop = FindCrop(cropId);
  // Throws rather than returning 0, which would make an unknown crop look finished at once.
  if (!crop) throw std::out_of_range(fmt::format("There is no crop {}", cropId));
  return crop->StageCount;
}

}  // namespace

void UserCultivateData::InitData(int cropId) {
  const RofCropsRow* crop = FindCrop(cropId);
  if (!crop) {
    Log::Error("不存在指定植物，替换为缺省植物");
    // The test ends the recursion when the fallback crop is missing as well; the data then stays
    // as it was.
    if (cropId != FallbackCropId) InitData(FallbackCropId);
    return;
  }
  CropId = cropId;
  SetHybridSources(cropId, cropId, cropId);
  // NextStage below raises this to 0, the first stage. The context has to exist by then, or no
  // strategies or options are prepared.
  CurrentStageIndex = -1;
  TotalCost = 0;
  GrowthOptionLog.Clear();
  StrategyLog.Clear();
  PhaseContext = std::make_shared<PhaseExecutionContext>(PlantBaseData::FromRofCrop(*crop));
  V3RunData = nullptr;
  NextStage();
}

void UserCultivateData::SetHybridSources(int rootCropId, int leafCropId, int flowerFruitCropId) {
  // A negative id means "not given". The root is settled first because the other two fall back to
  // it: for crop 4, the ids -1, 7, -1 become 4, 7, 4, a hybrid.
  HybridRootCropId = rootCropId < 0 ? CropId : rootCropId;
  HybridLeafCropId = leafCropId < 0 ? HybridRootCropId : leafCropId;
  HybridFlowerFruitCropId = flowerFruitCropId < 0 ? HybridRootCropId : flowerFruitCropId;
  IsHybridPlant = HybridRootCropId != HybridLeafCropId || HybridRootCropId != HybridFlowerFruitCropId;
}

void UserCultivateData::CommitStage() {
  GrowthOptionLog.Clear();
  GrowthOptionMenuDatas.Clear();
  // Advances before preparing, since strategies and options are looked up by the new index. The
  // save comes last so that it includes them.
  ++CurrentStageIndex;
  PrepareStrategies();
  SyncStrategyLogToContext();
  Account::Instance()->Save(SaveData::Game);
}

bool UserCultivateData::NextStage() {
  CommitStage();
  PrepareStrategies();
  return true;
}

void UserCultivateData::PrepareStrategies() {
  // The stage test runs first, so a crop missing from the table throws even without a context.
  if (HasFinalStage() || !PhaseContext) return;
  PhaseContext->ClearStrategyData();
  PlantStrategySystem::Instance()->PreCalculateAllStrategies(*PhaseContext, CurrentStageIndex);
  InitGrowthOptionsForStage();
}

bool UserCultivateData::HasFinalStage() const {
  // Indices start at 0: with three stages, 0 to 2 are played and 3 is final.
  return CurrentStageIndex >= StageCountOf(CropId);
}

GrowthStage UserCultivateData::GetGrowthStage() const {
  const bool isKnown = CurrentStageIndex >= 0 && CurrentStageIndex <= int(E_GrowthStage::Maturity);
  // Shifts by one between the two enums: index 0 is Seed (-1) and 3 is Maturity (2). An index
  // outside 0 to 3 reads as Development.
  return isKnown ? GrowthStage(CurrentStageIndex - 1) : GrowthStage::Development;
}

void UserCultivateData::InitGrowthOptionsForStage() {
  for (const GrowthOptionConfig::EType type : GrowthOptionConfig::GetAvailableGrowthTypes(CropId, CurrentStageIndex)) {
    // Only types available at this stage get an entry. Running this again resets their choices.
    GrowthOptionLog.Set(type, NotChosen);
  }
}

void UserCultivateData::UpdateGrowthOptionLog(const OptionMenus& menus) {
  for (const auto& [type, menu] : menus) {
    // A null menu leaves the logged choice as it was.
    if (menu) GrowthOptionLog.Set(type, menu->CurIndex);
  }
}

void UserCultivateData::SelectAndConfirmStrategy(std::string_view strategyName) {
  if (!PhaseContext) throw std::logic_error("No cultivation has been started");
  // Upper case makes different spellings of a name share one count.
  const std::string name = ToUpperAscii(strategyName);
  const Ref<PlantStrategySystem> strategies = PlantStrategySystem::Instance();
  // Confirming comes before counting, so if it throws, the log is unchanged.
  strategies->ConfirmStrategy(*PhaseContext, name, CurrentStageIndex, strategies->GetStrategyLevel(name));
  StrategyLog.Set(name, StrategyLog.GetValue(name) + 1);
  Log::Info("用户选择了策略: {}, 当前累计次数: {}", name, StrategyLog[name]);
}

void UserCultivateData::SyncStrategyLogToContext() {
  if (!PhaseContext) return;
  for (const auto& [name, count] : StrategyLog) {
    // Assigns instead of adding, so repeated syncs do not inflate the counts.
    PhaseContext->StrategyUseCounts[ToUpperAscii(name)] = count;
  }
  Log::Info("[UserCultivateData] 阶段 {} - 已同步 StrategyLog 到 Context。", CurrentStageIndex);
}

EQualityLevel UserCultivateData::GetQualityLevel() const {
  PlantV3ResolvedResult settled;
  if (PlantV3ResultUtility::TryResolve(*this, settled)) return settled.Quality;
  // Only the grade of this pair is used. It comes from the price calculation, not from the score
  // that FinalScore returns.
  const auto [price, grade] = PlantStrategySystem::Instance()->CalculatePrice(PlantAttributes());
  return grade;
}

float UserCultivateData::FinalScore() const {
  PlantV3ResolvedResult settled;
  if (PlantV3ResultUtility::TryResolve(*this, settled)) return settled.DisplayFinalScore;
  return GameConstConfig::Instance()->JudgeScoreConfig->GetFinalScore(PlantAttributes(), CropId);
}

GrowthValue UserCultivateData::GetGrowthValue() const {
  GrowthValue value;
  if (CurrentStageIndex == 0) return value;
  const float progress = float(CurrentStageIndex) / float(StageCountOf(CropId));
  // Rounds down to tenths: stage 1 of 3 is 0.333, which becomes 0.3.
  value.Maturity = std::floor(progress * MaturitySteps) * (1 / MaturitySteps);
  // An empty list has neither a mean nor a minimum, so Growth and Health stay 0.
  if (Compatibilities.empty()) return value;
  value.Growth = std::accumulate(Compatibilities.begin(), Compatibilities.end(), 0.0f) / float(Compatibilities.size());
  // The worst value sets the health: 0.9, 0.8 and 0.4 give Growth 0.7 but Health 0.4.
  value.Health = std::ranges::min(Compatibilities);
  return value;
}

std::tuple<float, float, float> UserCultivateData::CalculatePlantStats() const {
  const GrowthValue value = GetGrowthValue();
  // The three floats differ only by position, so callers depend on this order.
  return {value.Maturity, value.Growth, value.Health};
}

}  // namespace sprout
