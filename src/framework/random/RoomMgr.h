#pragma once

#include "framework/json/LiteDictionary.h"
#include "framework/singletons/MgrBase.h"

namespace sprout {

// For each pool's id, how often each of its keys has been drawn.
using PoolLog = LiteDictionary<int, LiteDictionary<int, int>>;

// Where the pool log is kept. The game puts one among the Singletons that keeps it in the system document.
class PoolLogStore {
 public:
  virtual ~PoolLogStore() = default;
  virtual PoolLog& LocalPoolLog() = 0;
  virtual void MarkChanged() = 0;
};

// Counts the draws of every pool, which is what makes a node's draw limit hold from one run of the game to the next.
class RoomMgr : public MgrBase<RoomMgr> {
 public:
  // Asked for afresh at each use, because the documents are replaced at login.
  PoolLog& LocalPoolLog();

  // Records one draw and gives the new count.
  int PoolPushLog(int poolId, int id);
  // Asking about an unknown key enters it with 0.
  int GetPoolLog(int poolId, int id);
  // Takes one draw back, even below 0.
  void PoolPullLog(int poolId, int id);
  // Whether the key has been drawn fewer than `maskCount` times; -1 sets no limit.
  bool IsPush(int poolId, int id, int maskCount);

 protected:
  void OnCreateMge() override {}

 private:
  int& CountOf(int poolId, int id);
};

}  // namespace sprout
