/*
 * Draws quest rows by weight from a pool in which every row has the same quality. The constructor
 * turns each row into a node with its weight and level range, and the config makes the pool use a
 * group that also tests prerequisites. RandomQuests draws one row at a time and excludes it from
 * the following draws.
 */
#include "story/quests/QuestRandomPool.h"

#include <atomic>

#include "engine/core/Strings.h"
#include "framework/text/StringUtils.h"
#include "story/quests/QuestManager.h"

namespace sprout {

namespace {

using Row = const RofQuestsRow*;

// A row whose prerequisite quests are not complete (a reward still to be claimed counts) cannot be drawn.
class QuestRandomGroup : public CommonRandomGroup<Row> {
 public:
  using CommonRandomGroup::CommonRandomGroup;

  bool OnCustomMask(const sprout::RandomNode<Row>& node, const std::any&) override {
    const RofQuestsRow& row = *node.value;
    if (IsBlank(row.PerQusetID)) return true;
    // Completion is asked for at each call, so finishing a quest can open further rows without a
    // new pool.
    for (const int id : StringUtils::DecodeRangeNumList(row.PerQusetID)) {
      if (!QuestManager::Instance()->HasCompleteQuest(id, true)) return false;
    }
    return true;
  }
};

class QuestPoolConfig : public CommonPoolConfig<Row> {
 public:
  std::shared_ptr<CommonRandomGroup<Row>> CreateGroup(int poolId) const override {
    return std::make_shared<QuestRandomGroup>(poolId);
  }
};

std::atomic<int> createdPools{0};

}  // namespace

// "2,5" gives levels 2 to 5, "5" alone gives no minimum and a maximum of 5, and an empty list
// leaves both ends open. Numbers after the second are ignored.
std::pair<int, int> QuestRandomPool::MaskRange(const RofQuestsRow& row) {
  const std::vector<int> numbers = StringUtils::DecodeRangeNumList(row.mask);
  if (numbers.size() >= 2) return {numbers[0], numbers[1]};
  if (numbers.size() == 1) return {Unrestricted, numbers[0]};
  return {Unrestricted, Unrestricted};
}

QuestRandomPool::QuestRandomPool(const Rows& rows) {
  QuestPoolConfig config;
  config.poolLevelWeight = {{KDefaultQuality, 100}};
  config.poolContents.Add(KDefaultQuality, {});
  for (const RofQuestsRow* row : rows) {
    const auto [minimum, maximum] = MaskRange(*row);
    // The node holds a pointer to the row, so the rows have to outlive the pool.
    config.PutPools(KDefaultQuality,
                    std::make_shared<RandomNode<Row>>(row->ID, row, Unrestricted, row->weight, minimum, maximum));
  }
  const int questType = rows.empty() ? 0 : rows.front()->QuestType;
  // The counter is shared by all pools, so two pools of one type get different ids. If the first
  // pool made has rows of type 2, its id is 300001; an empty pool counts as type 0.
  _poolId = (questType + 1) * 100000 + ++createdPools;
  _pool = std::make_unique<CommonRandomPool<Row>>(config, _poolId, 0);
}

QuestRandomPool::Rows QuestRandomPool::RandomQuests(int count, int maskId, const std::vector<int>& disableKeys) {
  Rows drawn;
  if (count <= 0) return drawn;
  std::vector<int> excluded = disableKeys;
  for (int index = 0; index < count; ++index) {
    const RofQuestsRow* row = RandomQuest(maskId, excluded);
    // Fewer rows than asked for is a normal result: a count of 3 with two rows open gives two.
    if (!row) break;
    drawn.push_back(row);
    excluded.push_back(row->ID);
  }
  return drawn;
}

const RofQuestsRow* QuestRandomPool::RandomQuest(int maskId, const std::vector<int>& disableKeys) {
  const auto node = _pool->RandomNode(maskId, disableKeys);
  return node ? node->value : nullptr;
}

}  // namespace sprout
