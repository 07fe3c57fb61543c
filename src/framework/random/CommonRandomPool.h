#pragma once

#include "engine/core/Log.h"
#include "framework/random/CommonRandomGroup.h"
#include "framework/random/LevelRandom.h"

namespace sprout {

// What a pool is built from. The pools share its nodes.
template <class T>
class CommonPoolConfig {
 public:
  using NodePointer = std::shared_ptr<RandomNode<T>>;
  using Contents = LiteDictionary<CardQuality, std::vector<NodePointer>>;

  CommonPoolConfig() = default;
  CommonPoolConfig(Contents contents, QualityWeights weights)
      : poolContents(std::move(contents)), poolLevelWeight(std::move(weights)) {}
  virtual ~CommonPoolConfig() = default;

  void PutPools(CardQuality level, NodePointer node) {
    if (!poolContents.ContainsKey(level)) poolContents.Add(level, {});
    poolContents[level].push_back(std::move(node));
  }

  virtual std::shared_ptr<CommonRandomGroup<T>> CreateGroup(int poolId) const {
    return std::make_shared<CommonRandomGroup<T>>(poolId);
  }

  Contents poolContents;
  QualityWeights poolLevelWeight;
};

// Weighted draws from nodes that are grouped by quality. In every draw `maskCount` is the condition value that nodes'
// ranges are held against (Unrestricted for none), `disableKeys` are never drawn, and `customMask` goes to the groups'
// own test. A draw that finds nothing gives nothing; it never throws.
template <class T>
class CommonRandomPool {
 public:
  using Group = CommonRandomGroup<T>;
  using NodePointer = typename Group::NodePointer;
  using Keys = std::vector<int>;
  using Qualities = std::vector<CardQuality>;

  // The seed influences nothing.
  CommonRandomPool(const CommonPoolConfig<T>& config, int poolId, int seedId) : _poolId(poolId), _seedId(seedId) {
    for (const auto& [quality, nodes] : config.poolContents) {
      _randomGroups.Add(quality, config.CreateGroup(poolId));
      PutNodes(nodes, quality);
    }
    _levelRandom = {config.poolLevelWeight, _randomGroups.Keys};
  }

  sprout::LevelRandom& LevelRandom() { return _levelRandom; }

  // These do nothing for a quality that the pool was not built with.
  void PutNode(NodePointer node, CardQuality quality) { PutNodes({std::move(node)}, quality); }
  void PutNodes(const std::vector<NodePointer>& nodes, CardQuality quality) {
    Group* group = GroupOf(quality);
    if (!group) return;
    for (const NodePointer& node : nodes) {
      group->PutItem(node);
    }
    group->SetMask(Unrestricted);
  }
  void RemoveNode(int key, CardQuality quality) {
    Group* group = GroupOf(quality);
    if (!group) return;
    group->PullItem(key);
    group->SetMask(Unrestricted);
  }
  void RemoveNode(int key) {
    for (const CardQuality quality : AllCardQualities) {
      RemoveNode(key, quality);
    }
  }

  // From that quality, or else the nearest below it that has something to draw.
  std::optional<T> RandomItem(int maskCount, CardQuality quality, const Keys& disableKeys = {},
                              const std::any& customMask = {}) {
    MaskAll(maskCount, disableKeys, customMask);
    for (int level = std::min(int(quality), int(CardQuality::SP)); level >= 0; --level) {
      if (!IsDrawable(CardQuality(level))) continue;
      if (const NodePointer node = DrawPersistently(CardQuality(level))) return node->value;
      break;
    }
    Log::Error("{}", NothingDrawable(maskCount));
    return std::nullopt;
  }

  // From a quality that is rolled by weight among those that have something to draw.
  std::optional<T> RandomItem(int maskCount, const Keys& disableKeys = {}, const std::any& customMask = {}) {
    const NodePointer node = DrawFromRolledQuality(maskCount, disableKeys, customMask);
    if (!node) Log::Error("{}", NothingDrawable(maskCount));
    return Group::ValueOf(node);
  }
  NodePointer RandomNode(int maskCount, const Keys& disableKeys = {}, const std::any& customMask = {}) {
    const NodePointer node = DrawFromRolledQuality(maskCount, disableKeys, customMask);
    if (!node) Log::Info("<color=orange>{}", NothingDrawable(maskCount));
    return node;
  }

  // From exactly that quality.
  NodePointer RandomNode(int maskCount, CardQuality quality, const Keys& disableKeys = {},
                         const std::any& customMask = {}) {
    if (GetPoolValidCount(quality, maskCount, disableKeys, customMask) == 0) return nullptr;
    return GroupOf(quality)->RandomNode(_poolId, _seedId);
  }

  // From a quality that is rolled among those listed.
  NodePointer RandomNode(int maskCount, const Qualities& qualities, const Keys& disableKeys,
                         const std::any& customMask = {}) {
    Qualities masked;
    for (const auto& [quality, group] : _randomGroups) {
      if (!Lists(qualities, quality) || !group->SetMask(maskCount, disableKeys, customMask)) masked.push_back(quality);
    }
    // With nothing to choose from the roll answers N, whose group may not have been masked at all.
    const CardQuality rolled = _levelRandom.RandomItemLevel(_seedId, masked);
    return IsDrawable(rolled) && !Lists(masked, rolled) ? GroupOf(rolled)->RandomNode(_poolId, _seedId) : nullptr;
  }

  // Up to `count` draws; with `isSign`, no key twice. The first draws try the listed qualities in turn.
  std::vector<T> RandomItems(int maskCount, int count, bool isSign, const std::any& customMask = {}) {
    return RandomItems(maskCount, count, isSign, {}, {}, customMask);
  }
  std::vector<T> RandomItems(int maskCount, int count, bool isSign, const Qualities& qualities, Keys disableKeys,
                             const std::any& customMask = {}) {
    std::vector<T> items;
    for (int index = 0; index < count; ++index) {
      NodePointer node;
      if (index < std::ssize(qualities)) node = RandomNode(maskCount, qualities[index], disableKeys, customMask);
      if (!node) node = RandomNode(maskCount, disableKeys, customMask);
      if (!node) continue;
      items.push_back(node->value);
      if (isSign) disableKeys.push_back(node->key);
    }
    return items;
  }

  // Fills `qualities` up to `count` with rolls no better than `maxQuality`.
  Qualities CustomRandomQuality(int count, CardQuality maxQuality, Qualities qualities = {},
                                int randomGroup = 0) const {
    const auto best = std::ranges::find(AllCardQualities, maxQuality);
    const Qualities masked(best == AllCardQualities.end() ? best : best + 1, AllCardQualities.end());
    while (std::ssize(qualities) < count) {
      qualities.push_back(_levelRandom.RandomItemLevel(randomGroup, masked));
    }
    return qualities;
  }

  // How many nodes could be drawn, of one quality or of all.
  int GetPoolValidCount(CardQuality quality, int maskCount, const Keys& disableKeys = {},
                        const std::any& customMask = {}) {
    Group* group = GroupOf(quality);
    return group && group->SetMask(maskCount, disableKeys, customMask) ? group->ValidRofCount : 0;
  }
  int GetPoolValidCount(int maskCount, const Keys& disableKeys = {}, const std::any& customMask = {}) {
    int count = 0;
    for (const CardQuality quality : _randomGroups.Keys) {
      count += GetPoolValidCount(quality, maskCount, disableKeys, customMask);
    }
    return count;
  }

 private:
  static constexpr int Attempts = 10;

  static bool Lists(const Qualities& qualities, CardQuality quality) {
    return std::ranges::find(qualities, quality) != qualities.end();
  }

  Group* GroupOf(CardQuality quality) const { return _randomGroups.GetValue(quality).get(); }
  bool IsDrawable(CardQuality quality) const { return GroupOf(quality) && GroupOf(quality)->ValidRofCount >= 1; }

  // Gives the qualities that are left with nothing to draw.
  Qualities MaskAll(int maskCount, const Keys& disableKeys, const std::any& customMask) {
    Qualities masked;
    for (const auto& [quality, group] : _randomGroups) {
      if (!group->SetMask(maskCount, disableKeys, customMask)) masked.push_back(quality);
    }
    return masked;
  }

  NodePointer DrawFromRolledQuality(int maskCount, const Keys& disableKeys, const std::any& customMask) {
    const CardQuality rolled = _levelRandom.RandomItemLevel(_seedId, MaskAll(maskCount, disableKeys, customMask));
    return IsDrawable(rolled) ? DrawPersistently(rolled) : nullptr;
  }

  NodePointer DrawPersistently(CardQuality quality) const {
    for (int attempt = 0; attempt < Attempts; ++attempt) {
      if (const NodePointer node = GroupOf(quality)->RandomNode(_poolId, _seedId)) return node;
    }
    return nullptr;
  }

  std::string NothingDrawable(int maskCount) const {
    return fmt::format("随机条件不满足 ，poolId:{0} maskID: {1}", _poolId, maskCount);
  }

  LiteDictionary<CardQuality, std::shared_ptr<Group>> _randomGroups;
  sprout::LevelRandom _levelRandom;
  int _poolId;
  int _seedId;
};

}  // namespace sprout
