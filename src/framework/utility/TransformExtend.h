#pragma once

#include "engine/scene/Node.h"
#include "framework/numbers/PointInt.h"

// A node's position, in the world or with `isLocal` in its parent. A pair of integers is a cell of the ground plane:
// its x is X and its y is Z.
namespace sprout::TransformExtend {

void SetVector2Int(Node& transform, glm::ivec2 cell, bool isLocal = false);
void SetPointInt(Node& transform, PointInt cell, bool isLocal = false);
// Adds a half to each coordinate and cuts it towards zero.
glm::ivec2 GetVector2Int(const Node& transform, bool isLocal = false);

// Each sets one coordinate and keeps the others.
void PosX(Node& transform, float value, bool isLocal = false);
void PosY(Node& transform, float value, bool isLocal = false);
void PosZ(Node& transform, float value, bool isLocal = false);

}  // namespace sprout::TransformExtend
