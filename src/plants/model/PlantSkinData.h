#pragma once

#include <cstdint>
#include <unordered_set>

#include "framework/json/SavedRecord.h"

namespace sprout {

enum class PlantNodeType { Seed, Root, Branch, Leaf, Flower, Fruit };
ENUM_NAMES(PlantNodeType, Seed, Root, Branch, Leaf, Flower, Fruit)

// What a node's key is made of, from its lowest bits up.
struct PlantKeyParts {
  int PlantId = 0;
  PlantNodeType Type = PlantNodeType::Seed;
  bool IsAnchor = false;
  int Variant = 0;
  int PointIndex = 0;
  uint32_t Serial = 0;

  bool operator==(const PlantKeyParts&) const = default;
};

// The sprite index of a fruit or a root, which also says whether it has evolved, and into what.
struct PackedSpriteIndex {
  static constexpr int FRUIT_PROTO_SHIFT = 14;
  static constexpr int FRUIT_PROTO_MASK = 3;
  static constexpr int FRUIT_ATLAS_SHIFT = 11;
  static constexpr int FRUIT_ATLAS_MASK = 7;
  static constexpr int FRUIT_INDEX_MASK = 2047;

  static PackedSpriteIndex Unpack(uint16_t bits);
  uint16_t Pack() const;

  // One more than the protocol's index; 0 for a part that has not evolved.
  int ProtocolCode = 0;
  int AtlasIndex = 0;
  int SpriteNumber = 0;
};

// One part of a plant's picture. Keys use all 64 bits, so they never pass through a double or a signed integer.
struct PlantNodeData {
  // Each part is cut to its width: 16, 4, 1, 11, 12 and 20 bits.
  static uint64_t MakeKey(int plantId, PlantNodeType type, bool isAnchor, int variant, int pointIndex, uint32_t serial);
  static PlantKeyParts UnpackKey(uint64_t key);

  bool IsEvolved() const;
  bool operator==(const PlantNodeData&) const = default;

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
  // Stands for one growth point of one parent.
  static uint64_t MakeSlotKey(uint64_t parentKey, uint16_t growthPointIndex);

  int Count() const { return NodeMap.Count(); }
  const std::vector<PlantNodeData>& Nodes() const { return NodeMap.Values; }
  // Null when there is none. Good until the skin changes.
  const PlantNodeData* TryGet(uint64_t key) const;
  void BuildOccupiedSlots(std::unordered_set<uint64_t>& slots) const;

  // A node that replaces another keeps its place.
  void Upsert(const PlantNodeData& node);
  // Leaves the node's children.
  void Remove(uint64_t key) { NodeMap.Remove(key); }
  void Clear() { NodeMap.Clear(); }

  LiteDictionary<uint64_t, PlantNodeData> NodeMap;

  FIELDS(PlantSkinData, NodeMap)
};

}  // namespace sprout
