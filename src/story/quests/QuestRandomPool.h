#pragma once

#include <optional>
#include <vector>

#include "framework/random/CommonRandomPool.h"
#include "framework/tables/RofRows.h"

namespace sprout {

// The weighted draw of daily and urgent quests. A row is drawn by its `weight`, only at the research levels of its
// `mask` ("min,max", or one number for a maximum), and only once its prerequisite quests are complete.
class QuestRandomPool {
 public:
  using Rows = std::vector<const RofQuestsRow*>;
  // Every row is of this one quality, so the roll of qualities always lands on it.
  static constexpr CardQuality KDefaultQuality = CardQuality::N;

  QuestRandomPool() : QuestRandomPool(Rows{}) {}
  explicit QuestRandomPool(const Rows& rows);

  // Up to `count` distinct rows, none of them in `disableKeys`; `maskId` is the level, or -1 for any.
  Rows RandomQuests(int count, int maskId, const std::vector<int>& disableKeys);
  Rows RandomQuests(int count, const std::vector<int>& disableKeys, int maskId) {
    return RandomQuests(count, maskId, disableKeys);
  }
  // Null when nothing can be drawn.
  const RofQuestsRow* RandomQuest(int maskId, const std::vector<int>& disableKeys);

  int PoolId() const { return _poolId; }
  // The level range of a row's mask: Unrestricted for an open end.
  static std::pair<int, int> MaskRange(const RofQuestsRow& row);

 private:
  std::unique_ptr<CommonRandomPool<const RofQuestsRow*>> _pool;
  int _poolId = 0;
};

}  // namespace sprout
