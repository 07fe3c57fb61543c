/*
 * Keeps draw counts in a log that belongs to the registered PoolLogStore. Reading and recording go
 * through CountOf, which enters missing pools and keys, so even a question can make the log grow.
 * The store must be among the Singletons before the first call, or std::logic_error is thrown.
 */
#include "framework/random/RoomMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

namespace sprout {
namespace {

PoolLogStore& Store() {
  PoolLogStore* store = Singletons::Find<PoolLogStore>();
  if (!store) throw std::logic_error("RoomMgr has no PoolLogStore");
  return *store;
}

}  // namespace

PoolLog& RoomMgr::LocalPoolLog() {
  return Store().LocalPoolLog();
}

int RoomMgr::PoolPushLog(int poolId, int id) {
  int& count = CountOf(poolId, id);
  // Saturating keeps a full count from wrapping to a negative one, which would pass the limit
  // again.
  count = SaturatingAdd(count, 1);
  Store().MarkChanged();
  return count;
}

int RoomMgr::GetPoolLog(int poolId, int id) {
  return CountOf(poolId, id);
}

void RoomMgr::PoolPullLog(int poolId, int id) {
  PoolLog& log = LocalPoolLog();
  // Looking first keeps a pull for an unknown key from entering it.
  if (!log.ContainsKey(poolId) || !log[poolId].ContainsKey(id)) return;
  int& count = log[poolId][id];
  count = SaturatingAdd(count, -1);
  Log::Info("随机池记录减少 ： 池id: {0} 物品ID: {1} , 数量: {2}", poolId, id, count);
}

bool RoomMgr::IsPush(int poolId, int id, int maskCount) {
  if (maskCount == -1) return true;
  const int count = GetPoolLog(poolId, id);
  // With a limit of 3, counts 0 to 2 pass and 3 does not; a stored count of -1 fails under every
  // limit.
  return count != -1 && count < maskCount;
}

int& RoomMgr::CountOf(int poolId, int id) {
  PoolLog& log = LocalPoolLog();
  if (!log.ContainsKey(poolId)) log.UnSafeAdd(poolId, {});
  LiteDictionary<int, int>& counts = log[poolId];
  if (!counts.ContainsKey(id)) counts.UnSafeAdd(id, 0);
  return counts[id];
}

}  // namespace sprout
