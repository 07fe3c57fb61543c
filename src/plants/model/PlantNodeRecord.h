#pragma once

#include <cstdint>

#include "plants/model/PlantSkinData.h"

namespace sprout {

// A picture's node from a stored record with the node's own field names. The 16-bit fields are narrowed as they come;
// a record that keeps no source crop gives a node without one.
template <class Record>
PlantNodeData PlantNodeFromRecord(const Record& record) {
  PlantNodeData node;
  node.Key = record.Key;
  node.ParentKey = record.ParentKey;
  node.NodeType = PlantNodeType(record.NodeType);
  node.VariantIndex = uint16_t(record.VariantIndex);
  node.GrowthPointIndex = uint16_t(record.GrowthPointIndex);
  node.SpriteIndex = uint16_t(record.SpriteIndex);
  node.Weight = uint16_t(record.Weight);
  if constexpr (requires { record.SourceCropId; }) {
    node.HasSourceCropId = record.HasSourceCropId;
    node.SourceCropId = record.SourceCropId;
  }
  return node;
}

}  // namespace sprout
