/*
 * Decides which screen a cultivation record leads to, and gives the record a V3 run when it has
 * none. The checks read the record, its run's phase and its final stage, and change nothing.
 * EnsureRunData takes the seed and the starting stats from the two functions below it, puts the
 * run into the record and saves the account.
 */
#include "cultivation/engine/host/PlantV3RouteHelper.h"

#include <stdexcept>

#include "cultivation/engine/config/PlantV3ConfigProvider.h"
#include "cultivation/engine/records/PlantV3RunData.h"
#include "engine/core/Numbers.h"
#include "engine/system/Clock.h"
#include "framework/tables/RofManagerConfig.h"
#include "game/startup/account/Account.h"
#include "plants/model/UserCultivateData.h"

namespace sprout {

namespace PlantV3RouteHelper {

bool HasV3Run(const UserCultivateData* cultivateData) {
  return cultivateData && cultivateData->V3RunData;
}

bool ShouldOpenHost(const UserCultivateData* cultivateData) {
  if (!HasV3Run(cultivateData)) return false;
  // A run in its Submit phase stays open even if the record already has a final stage.
  return cultivateData->V3RunData->CurrentPhase == PlantV3Phase::Submit || !cultivateData->HasFinalStage();
}

bool ShouldOpenLegacyMvp(const UserCultivateData* cultivateData) {
  return cultivateData && !cultivateData->V3RunData && !cultivateData->HasFinalStage();
}

bool ShouldBypassLegacyInitStory() {
  return HasV3Run(Account::Instance()->AccountGameData->CultivateData.get());
}

std::shared_ptr<PlantV3RunData> EnsureRunData(UserCultivateData* cultivateData,
                                              IPlantV3ConfigProvider* configProvider) {
  if (!cultivateData) throw std::logic_error("[PlantV3RouteHelper] CultivateData 为空，无法创建 V3 运行态。");
  // A reference to the record's own pointer: the assignment below attaches the new run to the
  // record, and a later call returns that run without saving again.
  std::shared_ptr<PlantV3RunData>& run = cultivateData->V3RunData;
  if (run) return run;

  const auto config = configProvider ? configProvider->GetActiveConfig() : PlantV3ConfigProvider().GetActiveConfig();
  run = PlantV3RunData::Create(BuildStableSeed(cultivateData->CropId), ResolveInitialSnapshot(*cultivateData));
  run->CurrentPlantData.Clamp(config->economy.statCap);
  Account::Instance()->Save(SaveData::Game);
  return run;
}

PlantBaseData ResolveInitialSnapshot(const UserCultivateData& cultivateData) {
  if (cultivateData.PlantAttributes().Sum() > 0) return cultivateData.PlantAttributes();
  const RofCropsRow* crop = RofManagerConfig::Instance()->RofCropsTable()->GetDataByID(cultivateData.CropId);
  return crop ? PlantBaseData::FromRofCrop(*crop) : PlantBaseData();
}

int BuildStableSeed(int cropId) {
  constexpr int HashFactor = 397;
  const auto ticks = uint64_t(Clock::UtcNow().Ticks());
  // The shift comes before the xor, so the high half of the ticks is folded into the low half. The
  // product can overflow, hence the wrapping multiply.
  int seed = cropId ^ WrappingMultiply(int32_t(ticks >> 32 ^ ticks), HashFactor);
  // The xor gives 0 when both sides are equal. The crop's id then serves, or 1 for crop 0.
  if (seed == 0) seed = cropId == 0 ? 1 : cropId;
  return seed < 0 ? WrappingSubtract(0, seed) : seed;
}

}  // namespace PlantV3RouteHelper

}  // namespace sprout
