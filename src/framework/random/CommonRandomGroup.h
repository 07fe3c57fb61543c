#pragma once

#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Numbers.h"
#include "framework/random/RandomNode.h"
#include "framework/random/RandomUtils.h"
#include "framework/random/RoomMgr.h"

namespace sprout {

// The nodes of one quality within one pool. A masking pass decides which can be drawn, and draws go by the last one.
template <class T>
class CommonRandomGroup {
 public:
  using NodePointer = std::shared_ptr<sprout::RandomNode<T>>;

  explicit CommonRandomGroup(int poolId) : _poolId(poolId) {}
  virtual ~CommonRandomGroup() = default;

  // The masking pass. Answers whether any node can be drawn.
  bool SetMask(int exploreCount, const std::vector<int>& disableKeys = {}, const std::any& customMask = {}) {
    ValidRofCount = 0;
    _curWeightSum = 0;
    for (const NodePointer& node : _item) {
      const bool excluded = std::ranges::find(disableKeys, node->key) != disableKeys.end();
      if (excluded || !IsBound(*node, exploreCount) || !OnCustomMask(*node, customMask)) {
        node->curWeight = node->Masked;
        continue;
      }
      _curWeightSum = SaturatingAdd(_curWeightSum, node->weight);
      node->curWeight = _curWeightSum;
      ++ValidRofCount;
    }
    _curConditionMask = exploreCount;
    return ValidRofCount > 0;
  }

  // Within its draw limit and, when there is a condition value, of some weight and within its range.
  bool IsBound(const sprout::RandomNode<T>& node, int maskCount) const {
    if (!node.IsValid(RoomMgr::Instance()->GetPoolLog(_poolId, node.key))) return false;
    if (maskCount == Unrestricted) return true;
    return node.weight >= 1 && (node.minRange == Unrestricted || node.minRange <= maskCount) &&
           (node.maxRange == Unrestricted || node.maxRange >= maskCount);
  }

  virtual bool OnCustomMask(const sprout::RandomNode<T>& /*node*/, const std::any& /*customMask*/) { return true; }

  // Neither of these masks the group again.
  void PutItem(NodePointer node) {
    _weightMax += node->weight;
    _item.push_back(std::move(node));
  }
  void PullItem(int key) {
    const NodePointer node = GetItem(key);
    if (!node) return;
    _weightMax -= node->weight;
    _item.erase(std::ranges::find(_item, node));
  }

  NodePointer GetItem(int id) const {
    const auto found = std::ranges::find(_item, id, &sprout::RandomNode<T>::key);
    return found == _item.end() ? nullptr : *found;
  }

  // A drawable node's share of the weight of all the nodes, masked ones included.
  float GetItemRate(int id) const {
    const NodePointer node = GetItem(id);
    return node && node->curWeight != node->Masked && _weightMax != 0 ? float(node->weight) / float(_weightMax) : 0;
  }

  // A draw, which goes into the log of `poolId`. The seed is ignored.
  NodePointer RandomNode(int poolId, int /*seedId*/) const {
    if (_item.empty() || ValidRofCount == 0) return nullptr;
    const float draw = RandomUtils::RandomFloat() * float(_curWeightSum);
    for (const NodePointer& node : _item) {
      if (node->curWeight == node->Masked || float(node->curWeight) < draw) continue;
      RoomMgr::Instance()->PoolPushLog(poolId, node->key);
      return node;
    }
    return nullptr;
  }

  std::optional<T> RandomItem(int poolId, int seedId) const { return ValueOf(RandomNode(poolId, seedId)); }

  static std::optional<T> ValueOf(const NodePointer& node) {
    return node ? std::optional<T>(node->value) : std::nullopt;
  }

  // How many nodes the last pass left drawable; -2 before the first.
  int ValidRofCount = -2;

 private:
  int _poolId;
  int64_t _weightMax = 0;
  std::vector<NodePointer> _item;
  int _curWeightSum = 0;
  int _curConditionMask = Unrestricted;
};

}  // namespace sprout
