#pragma once

#include <cstdint>

#include "framework/json/SavedRecord.h"

namespace sprout {

enum class PlantNodeType { Seed, Root, Branch, Leaf, Flower, Fruit };
ENUM_NAMES(PlantNodeType, Seed, Root, Branch, Leaf, Flower, Fruit)

// One part of a plant's picture. Keys use all 64 bits, so they never pass through a double or a signed integer.
struct PlantNodeData {
  uint64_t Key = 0;
  // 0 for the seed and the root.
  uint64_t ParentKey = 0;
  PlantNodeType NodeType = PlantNodeType::Seed;
  bool HasSourceCropId = false;
  // Whose pictures it has: in a hybrid, not always the plant's own crop.
  int SourceCropId = 0;
  uint16_t VariantIndex = 0;
  uint16_t GrowthPointIndex = 0;
  uint16_t SpriteIndex = 0;
  uint16_t Weight = 0;

  FIELDS(PlantNodeData, Key, ParentKey, NodeType, HasSourceCropId, SourceCropId, VariantIndex, GrowthPointIndex,
         SpriteIndex, Weight)
};

// A plant's appearance: its nodes by key, in the order in which they grew.
struct PlantSkinData {
  LiteDictionary<uint64_t, PlantNodeData> NodeMap;

  FIELDS(PlantSkinData, NodeMap)
};

}  // namespace sprout
