#pragma once

#include <string>
#include <vector>

#include "plants/appearance/PlantNode.h"

namespace sprout {

// A way to dress the view of a part.
class BaseNodeSkin : public Component {
 public:
  virtual void Init(Ref<PlantNode> node, int index) = 0;
  // Where children may attach.
  virtual std::vector<Vec2> NodeCreatePoints() const = 0;
  virtual void UpdateSkin() = 0;
};

// A seed's picture within a resident atlas.
struct SeedNodeData {
  std::string imageAtlasPath;
  std::string imageName;
  int imageCount = 0;

  FIELDS(SeedNodeData, imageAtlasPath, imageName, imageCount)
};

// Shows one of several seeds.
class SeedNodeSkin : public BaseNodeSkin {
 public:
  // An index beyond the list takes its nearest end.
  void Init(Ref<PlantNode> node, int index) override;
  void InitFromSprite(Ref<PlantNode> node, const std::shared_ptr<Sprite>& sprite);
  std::vector<Vec2> NodeCreatePoints() const override { return {}; }
  void UpdateSkin() override;

  std::vector<SeedNodeData> seedNodeDataList;
  Ref<Image> image;
  // The one in use.
  SeedNodeData seedNodeData;

  FIELDS_DERIVED(SeedNodeSkin, Component, seedNodeDataList, (image, Required))
};

// Notes on a part's template how much room the part is meant to take. It does nothing in the game.
class PrefabBoundaryGuide : public Component {
 public:
  Vec3 boundsSize{5};
  Vec3 centerOffset{0, 2.5f, 0};
  Color wireColor = Color::FromHex(0xFFEB04);
  bool showSolid = true;
  float solidAlpha = 0.1f;
  float lineThickness = 3;
  bool alwaysShow = true;

  FIELDS_DERIVED(PrefabBoundaryGuide, Component, boundsSize, centerOffset, wireColor, showSolid, solidAlpha,
                 lineThickness, alwaysShow)
};

// Marks the node that stands for a plant's stages.
class GrowthStages : public Component {};

}  // namespace sprout
