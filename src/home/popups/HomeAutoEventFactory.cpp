#include "home/popups/HomeAutoEventFactory.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

std::shared_ptr<HomeAutoEventData> HomeAutoEventFactory::CreateLotteryAutoEvent() {
  NotBuilt();
  return nullptr;
}

std::shared_ptr<HomeAutoEventData> HomeAutoEventFactory::CreateNewsAutoEvent() {
  NotBuilt();
  return nullptr;
}

std::shared_ptr<HomeAutoEventData> HomeAutoEventFactory::CreateSignInAutoEvent() {
  NotBuilt();
  return nullptr;
}

std::shared_ptr<HomeAutoEventData> HomeAutoEventFactory::CreateCollectionRoomOfflineIncomeAutoEvent() {
  NotBuilt();
  return nullptr;
}

std::shared_ptr<HomeAutoEventData> HomeAutoEventFactory::CreateRankUpgradeAutoEvent() {
  NotBuilt();
  return nullptr;
}

std::shared_ptr<HomeAutoEventData> HomeAutoEventFactory::CreateResearchLevelAutoEvent() {
  NotBuilt();
  return nullptr;
}

std::shared_ptr<HomeAutoEventData> HomeAutoEventFactory::CreateSixthGenerationAutoEvent() {
  NotBuilt();
  return nullptr;
}

std::shared_ptr<HomeAutoEventData> HomeAutoEventFactory::CreateSeedUnlockAutoEvent() {
  NotBuilt();
  return nullptr;
}

}  // namespace sprout
