#pragma once

#include <memory>

#include "home/popups/HomeAutoEventData.h"

namespace sprout {

// Makes the pop-ups that are sent with Home_EnqueueAutoEvent.
namespace HomeAutoEventFactory {

std::shared_ptr<HomeAutoEventData> CreateLotteryAutoEvent();
std::shared_ptr<HomeAutoEventData> CreateNewsAutoEvent();
std::shared_ptr<HomeAutoEventData> CreateSignInAutoEvent();
std::shared_ptr<HomeAutoEventData> CreateCollectionRoomOfflineIncomeAutoEvent();
// What the institute's progress brings.
std::shared_ptr<HomeAutoEventData> CreateRankUpgradeAutoEvent();
std::shared_ptr<HomeAutoEventData> CreateResearchLevelAutoEvent();
std::shared_ptr<HomeAutoEventData> CreateSixthGenerationAutoEvent();
std::shared_ptr<HomeAutoEventData> CreateSeedUnlockAutoEvent();

}  // namespace HomeAutoEventFactory

}  // namespace sprout
