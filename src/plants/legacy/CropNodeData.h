#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/fields/Fields.h"

namespace sprout {

enum class ECropNodeType { Main, Branch, Flower, Fruit };
ENUM_NAMES(ECropNodeType, Main, Branch, Flower, Fruit)

// How a node is laid out.
struct CropNodeEntityData {
  Vec2 Position{0};
  Vec2 Scale{0};
  Vec2 ImgPivot{0};
  float RotationEuler = 0;
  std::string SpriteName;
};

// A node of the tree that a CropConfig grows.
struct CropNodeData {
  ECropNodeType Type = ECropNodeType::Main;
  // The Id of its CropConfigUnitData.
  int ConfigId = 0;
  std::vector<std::shared_ptr<CropNodeData>> ChildNodes;
  CropNodeEntityData EntityData;
};

}  // namespace sprout
