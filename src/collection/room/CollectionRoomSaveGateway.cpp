#include "collection/room/CollectionRoomSaveGateway.h"

#include "collection/room/CollectionRoomPendingIncomeData.h"
#include "collection/room/CollectionRoomSaveData.h"
#include "engine/core/NotBuilt.h"

namespace sprout {

std::shared_ptr<CollectionRoomSaveData> CollectionRoomSaveGateway::MainData() {
  NotBuilt();
  static const auto room = std::make_shared<CollectionRoomSaveData>();
  return room;
}

std::shared_ptr<CollectionRoomPendingIncomeData> CollectionRoomSaveGateway::PendingIncomeData() {
  NotBuilt();
  static const auto income = std::make_shared<CollectionRoomPendingIncomeData>();
  return income;
}

bool CollectionRoomSaveGateway::SaveMainData() {
  NotBuilt();
  return false;
}

bool CollectionRoomSaveGateway::SavePendingIncomeData() {
  NotBuilt();
  return false;
}

bool CollectionRoomSaveGateway::SaveAllData() {
  NotBuilt();
  return false;
}

void CollectionRoomSaveGateway::EnsureDataValid() {
  NotBuilt();
}

void CollectionRoomSaveGateway::Reload() {
  NotBuilt();
}

std::string CollectionRoomSaveGateway::BoundUserId() {
  NotBuilt();
  return {};
}

int CollectionRoomSaveGateway::GetNormalizedExpandCount(const CollectionRoomSaveData& /*saveData*/) {
  NotBuilt();
  return 0;
}

void CollectionRoomSaveGateway::EnsureMainDataValid(CollectionRoomSaveData& /*saveData*/) {
  NotBuilt();
}

void CollectionRoomSaveGateway::EnsurePendingIncomeValid(CollectionRoomPendingIncomeData& /*data*/) {
  NotBuilt();
}

void CollectionRoomPendingIncomePersistentData::EnsureDataValid() {
  NotBuilt();
}

}  // namespace sprout
