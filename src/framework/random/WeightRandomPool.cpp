/*
 * Offers a plain weighted choice of ids on top of the quality pool by putting every node under the
 * one quality N. Ids and weights become nodes first, and the pool then draws nodes, of which only
 * the ids are handed out. The id is also the node's key, which is why disableKeys can list ids.
 */
#include "framework/random/WeightRandomPool.h"

namespace sprout {
namespace {

using WeightNode = WeightRandomPool::WeightNode;

// The roll has only N to answer, so this number does not affect the odds between ids.
constexpr int SoleQualityWeight = 100;

WeightRandomPool::NodePointer MakeNode(int id, int weight) {
  return std::make_shared<RandomNode<WeightNode>>(id, WeightNode{id, weight}, Unrestricted, weight, Unrestricted,
                                                  Unrestricted);
}

std::vector<WeightRandomPool::NodePointer> MakeNodes(const std::vector<int>& ids, const std::vector<int>& weights) {
  std::vector<WeightRandomPool::NodePointer> nodes;
  for (size_t index = 0; index < ids.size(); ++index) {
    nodes.push_back(MakeNode(ids[index], weights.at(index)));
  }
  return nodes;
}

}  // namespace

// N is listed even when there are no nodes, because the base makes groups only for listed
// qualities, and a later PutNode without its group would do nothing.
WeightRandomPool::WeightCommonRandomPool::WeightCommonRandomPool(std::vector<NodePointer> nodes)
    : CommonRandomPool({{{CardQuality::N, std::move(nodes)}}, {{CardQuality::N, SoleQualityWeight}}}, 0, 0) {}

WeightRandomPool::WeightRandomPool() : WeightRandomPool(std::vector<NodePointer>()) {}

WeightRandomPool::WeightRandomPool(const std::vector<int>& ids, const std::vector<int>& weights)
    : WeightRandomPool(MakeNodes(ids, weights)) {}

WeightRandomPool::WeightRandomPool(std::vector<NodePointer> nodes) : _weightCommonRandomPool(std::move(nodes)) {}

void WeightRandomPool::PutNode(int id, int weight) {
  _weightCommonRandomPool.PutNode(MakeNode(id, weight), CardQuality::N);
}

std::optional<int> WeightRandomPool::RandomNode(const std::vector<int>& disableKeys) {
  const std::optional<WeightNode> node = _weightCommonRandomPool.RandomItem(Unrestricted, CardQuality::N, disableKeys);
  return node ? std::optional(node->Id) : std::nullopt;
}

std::vector<int> WeightRandomPool::RandomNodes(int count, const std::vector<int>& disableKeys) {
  std::vector<int> ids;
  // The empty braces are the list of qualities to try in turn, so each draw rolls instead. Draws
  // that find nothing are skipped, and the result can be shorter than count.
  for (const WeightNode& node : _weightCommonRandomPool.RandomItems(Unrestricted, count, false, {}, disableKeys)) {
    ids.push_back(node.Id);
  }
  return ids;
}

}  // namespace sprout
