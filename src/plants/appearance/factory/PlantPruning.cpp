/*
 * Takes parts off a plant's skin, be they blacklisted, orphaned or surplus. The keys to go are
 * collected first, and then RemoveSubtree takes out each with its descendants, so no loop walks
 * the nodes while they change. Surplus parts are also sorted, and neighbours of equal rank
 * shuffled, before the first few are removed. The functions share no state but the skin passed in,
 * and they find a part's growth point through its parent, which must still be there.
 */
#include "plants/appearance/factory/PlantPruning.h"

#include <algorithm>
#include <tuple>

#include "engine/system/Random.h"

namespace sprout::PlantPruning {
namespace {

// A part that may have to go.
struct Removable {
  // false sorts before true, so (false, false, 9) goes before (false, true, 1), and that before
  // (true, false, 0).
  auto Priority() const { return std::tuple(IsEvolved, MustGrow, Weight); }

  uint64_t Key = 0;
  bool IsEvolved = false;
  bool MustGrow = false;
  uint16_t Weight = 0;
};

// In the order in which they go.
std::vector<Removable> SortedRemovables(const PlantConfig& config, const PlantSkinData& skin, PlantNodeType type,
                                        const KeySet& spared = {}) {
  std::vector<Removable> parts;
  for (const PlantNodeData& node : skin.Nodes()) {
    if (node.NodeType != type || spared.contains(node.Key)) continue;
    // Read before anything is removed, since IsMustGrowNode looks the parent up in the skin.
    parts.push_back({node.Key, node.IsEvolved(), IsMustGrowNode(config, skin, node), node.Weight});
  }
  std::ranges::stable_sort(parts, {}, &Removable::Priority);
  return parts;
}

// Shuffles each run of neighbours that are of one rank.
template <class Rank>
void ShuffleRuns(std::vector<Removable>& parts, Rank rank) {
  // Expects equal ranks side by side. Weights 2, 2, 5, 7, 7 form the runs 0 to 1, 2, and 3 to 4;
  // parts change places only within a run, so the order between ranks stands.
  const int count = int(parts.size());
  for (int first = 0, end = 0; first < count; first = end) {
    while (end < count && std::invoke(rank, parts[end]) == std::invoke(rank, parts[first])) {
      ++end;
    }
    for (int index = end - 1; index > first; --index) {
      std::swap(parts[index], parts[Random::Range(first, index + 1)]);
    }
  }
}

int RemoveFirst(PlantSkinData& skin, const std::vector<Removable>& parts, int removeCount) {
  const int count = std::min(removeCount, int(parts.size()));
  for (int index = 0; index < count; ++index) {
    RemoveSubtree(skin, parts[index].Key);
  }
  // Counts the parts chosen, not the descendants that went with them.
  return count;
}

template <class Condition>
std::vector<uint64_t> KeysWhere(const PlantSkinData& skin, const Condition& condition) {
  std::vector<uint64_t> keys;
  for (const PlantNodeData& node : skin.Nodes()) {
    if (condition(node)) keys.push_back(node.Key);
  }
  return keys;
}

template <class Condition>
bool RemoveWhere(PlantSkinData& skin, const Condition& condition) {
  // All nodes are judged before the first removal. PruneBlacklisted needs this, as a removed
  // parent would hide the blacklist of its children.
  const std::vector<uint64_t> marked = KeysWhere(skin, condition);
  for (const uint64_t key : marked) {
    RemoveSubtree(skin, key);
  }
  return !marked.empty();
}

// What a blacklist is searched for.
int BlacklistValueOf(const PlantNodeData& node) {
  // Branches are barred by variant, the rest by picture; a fruit's sprite number has to be
  // unpacked first.
  if (node.NodeType == PlantNodeType::Branch) return node.VariantIndex;
  if (node.NodeType == PlantNodeType::Fruit) return PackedSpriteIndex::Unpack(node.SpriteIndex).SpriteNumber;
  return node.SpriteIndex;
}

}  // namespace

int CountType(const PlantSkinData& skin, PlantNodeType type) {
  return int(std::ranges::count(skin.Nodes(), type, &PlantNodeData::NodeType));
}

std::vector<uint64_t> KeysOfType(const PlantSkinData& skin, PlantNodeType type) {
  return KeysWhere(skin, [&](const PlantNodeData& node) { return node.NodeType == type; });
}

const GrowthPointData* FindGrowthPoint(const PlantConfig& config, const PlantSkinData& skin, uint64_t parentKey,
                                       int growthPointIndex) {
  // A part without a parent must not be looked up: crop 0's seed has key 0 and would lend it its
  // growth points.
  const PlantNodeData* parent = parentKey == 0 ? nullptr : skin.TryGet(parentKey);
  return parent ? config.GetGrowthPointForChildData(parent->NodeType, parent->VariantIndex, growthPointIndex) : nullptr;
}

std::span<const int> GetBlacklistForSlot(const PlantConfig& config, const PlantSkinData& skin, uint64_t parentKey,
                                         int growthPointIndex) {
  const GrowthPointData* point = FindGrowthPoint(config, skin, parentKey, growthPointIndex);
  return point ? point->spriteBlacklist : std::span<const int>();
}

bool IsBlacklisted(std::span<const int> blacklist, int index) {
  return std::ranges::find(blacklist, index) != blacklist.end();
}

bool IsMustGrowNode(const PlantConfig& config, const PlantSkinData& skin, const PlantNodeData& node) {
  const GrowthPointData* point = FindGrowthPoint(config, skin, node.ParentKey, node.GrowthPointIndex);
  return point && point->mustGrow;
}

// Calls itself through RemoveWhere for each child. If 9 grows on 7 and 12 on 9, removing 7 takes
// 7, then 9, then 12. For key 0 the node goes alone.
void RemoveSubtree(PlantSkinData& skin, uint64_t key) {
  // The node goes before its children, so that a damaged save whose links form a ring still ends.
  skin.Remove(key);
  // A parent key of 0 means none, although crop 0's seed has that key.
  if (key != 0)
    RemoveWhere(skin, [&](const PlantNodeData& node) { return node.ParentKey == key && skin.TryGet(node.Key); });
}

bool PruneBlacklisted(const PlantConfig& config, PlantSkinData& skin) {
  return RemoveWhere(skin, [&](const PlantNodeData& node) {
    const std::span<const int> blacklist = GetBlacklistForSlot(config, skin, node.ParentKey, node.GrowthPointIndex);
    return node.NodeType >= PlantNodeType::Branch && IsBlacklisted(blacklist, BlacklistValueOf(node));
  });
}

bool PruneOrphans(PlantSkinData& skin) {
  // One pass is enough, as whatever grows on an orphan goes with it through RemoveSubtree.
  return RemoveWhere(skin,
                     [&](const PlantNodeData& node) { return node.ParentKey != 0 && !skin.TryGet(node.ParentKey); });
}

void RemoveByPriorityWeight(const PlantConfig& config, PlantSkinData& skin, PlantNodeType type, int removeCount) {
  if (removeCount < 1) return;
  std::vector<Removable> parts = SortedRemovables(config, skin, type);
  ShuffleRuns(parts, &Removable::Priority);
  RemoveFirst(skin, parts, removeCount);
}

KeySet BuildProtectedBranchKeys(const PlantSkinData& skin) {
  KeySet keys;
  for (const PlantNodeData& node : skin.Nodes()) {
    if (node.NodeType != PlantNodeType::Flower && node.NodeType != PlantNodeType::Fruit) continue;
    const PlantNodeData* ancestor = skin.TryGet(node.ParentKey);
    // Walks up to the top, so a fruit on a branch of a branch protects both. The depth limit ends
    // the walk if parent links form a ring.
    for (int depth = 0; ancestor && depth < skin.Count(); ++depth) {
      if (ancestor->NodeType == PlantNodeType::Branch) keys.insert(ancestor->Key);
      ancestor = skin.TryGet(ancestor->ParentKey);
    }
  }
  return keys;
}

int RemoveBranchByLowWeightSkippingProtected(const PlantConfig& config, PlantSkinData& skin, int removeCount,
                                             const KeySet& protectedKeys) {
  if (removeCount < 1) return 0;
  // Protected branches never enter the list, so fewer may go than asked: of four with three
  // protected, a removeCount of 2 takes 1.
  std::vector<Removable> branches = SortedRemovables(config, skin, PlantNodeType::Branch, protectedKeys);
  ShuffleRuns(branches, &Removable::Weight);
  return RemoveFirst(skin, branches, removeCount);
}

}  // namespace sprout::PlantPruning
