#pragma once

#include <map>
#include <unordered_map>

#include "plants/appearance/RenderSystem.h"

namespace sprout {

// How large a plant and its parts are drawn. What is not positive counts as 1.
struct PlantScales {
  // In the target, whatever the part hangs on.
  float AbsoluteScaleOf(PlantNodeType type) const;

  float Whole = 1;
  float Trunk = 1;
  float Leaf = 1;
  float FlowerFruit = 1;
};

// One drawing of one skin, for RenderSystem: takes the parts from the pool, and then joins them.
class PlantDrawing {
 public:
  PlantDrawing(const PlantSkinData& skin, std::shared_ptr<PlantConfig> config, E_GrowthStage stage,
               RenderSystem::Qualities qualities, PlantScales scales);

  void DrawInto(Node& target);

 private:
  const PlantConfig& ResourceConfigOf(const PlantNodeData& part);
  // Empty, and logged, when the part has no template.
  Ref<Node> Spawn(const PlantNodeData& part, Node& target);
  void Join(const PlantNodeData& part, Node& view);
  bool Fits(PlantNodeType type, GrowthPointType pointType) const;
  void AdjustFruitHierarchyOrder() const;
  Ref<Node> ViewOf(uint64_t key) const;

  const PlantSkinData& _skin;
  std::shared_ptr<PlantConfig> _config;
  E_GrowthStage _stage;
  RenderSystem::Qualities _qualities;
  PlantScales _scales;
  // By crop; their pools are loaded.
  std::map<int, std::shared_ptr<PlantConfig>> _sources;
  std::unordered_map<uint64_t, Ref<Node>> _views;
  std::vector<Ref<Node>> _uprightFruits;
};

}  // namespace sprout
