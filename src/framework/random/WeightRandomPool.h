#pragma once

#include "framework/random/CommonRandomPool.h"

namespace sprout {

// A weighted choice of ids. All such pools share the pool id 0, and set no draw limits.
class WeightRandomPool {
 public:
  struct WeightNode {
    int Id = 0;
    int Weight = 0;
  };
  using NodePointer = std::shared_ptr<sprout::RandomNode<WeightNode>>;

  WeightRandomPool();
  // Throws std::out_of_range when there are fewer weights than ids.
  WeightRandomPool(const std::vector<int>& ids, const std::vector<int>& weights);
  explicit WeightRandomPool(std::vector<NodePointer> nodes);

  void PutNode(int id, int weight);
  // With nothing to draw it logs an error and gives no id.
  std::optional<int> RandomNode(const std::vector<int>& disableKeys = {});
  // An id may come more than once.
  std::vector<int> RandomNodes(int count, const std::vector<int>& disableKeys = {});

 private:
  // A pool with the one group N, even while that is empty.
  class WeightCommonRandomPool : public CommonRandomPool<WeightNode> {
   public:
    explicit WeightCommonRandomPool(std::vector<NodePointer> nodes);
  };

  WeightCommonRandomPool _weightCommonRandomPool;
};

}  // namespace sprout
