#pragma once

#include <memory>

#include "plants/model/PlantBaseData.h"

namespace sprout {

class IPlantV3ConfigProvider;
struct PlantV3RunData;
struct UserCultivateData;

// Starts a record's run, and tells which screen the record belongs on. A record that comes by pointer may be null.
namespace PlantV3RouteHelper {

bool HasV3Run(const UserCultivateData* cultivateData);
// Whether the home leads back into the run.
bool ShouldOpenHost(const UserCultivateData* cultivateData);
// Whether it is an unfinished cultivation by strategies, which has no run.
bool ShouldOpenLegacyMvp(const UserCultivateData* cultivateData);
// The introductions to the strategies stand aside while the account has a run.
bool ShouldBypassLegacyInitStory();

// The record's run, which is made if it has none. Without a provider the game's balance file serves. Throws
// std::logic_error without a record, and whatever the provider throws.
std::shared_ptr<PlantV3RunData> EnsureRunData(UserCultivateData* cultivateData,
                                              IPlantV3ConfigProvider* configProvider = nullptr);
// The record's five stats, or while it has none its crop's.
PlantBaseData ResolveInitialSnapshot(const UserCultivateData& cultivateData);
// From the clock. Never 0.
int BuildStableSeed(int cropId);

}  // namespace PlantV3RouteHelper

}  // namespace sprout
