#include "framework/utility/TransformExtend.h"

#include "engine/core/Numbers.h"
#include "framework/utility/VectorExtend.h"

namespace sprout::TransformExtend {
namespace {

Vec3 PositionOf(const Node& node, bool isLocal) {
  return isLocal ? node.LocalPosition() : node.WorldPosition();
}

void Place(Node& node, Vec3 position, bool isLocal) {
  if (isLocal) {
    node.SetLocalPosition(position);
  } else {
    node.SetWorldPosition(position);
  }
}

}  // namespace

void SetVector2Int(Node& transform, glm::ivec2 cell, bool isLocal) {
  Place(transform, VectorExtend::ToVector3(cell, 0), isLocal);
}

void SetPointInt(Node& transform, PointInt cell, bool isLocal) {
  SetVector2Int(transform, cell.Vector2Int(), isLocal);
}

glm::ivec2 GetVector2Int(const Node& transform, bool isLocal) {
  const Vec2 ground = VectorExtend::ToVector2(PositionOf(transform, isLocal)) + 0.5f;
  return {TruncateToInt(ground.x), TruncateToInt(ground.y)};
}

void PosX(Node& transform, float value, bool isLocal) {
  Place(transform, VectorExtend::SetX(PositionOf(transform, isLocal), value), isLocal);
}

void PosY(Node& transform, float value, bool isLocal) {
  Place(transform, VectorExtend::SetY(PositionOf(transform, isLocal), value), isLocal);
}

void PosZ(Node& transform, float value, bool isLocal) {
  Place(transform, VectorExtend::SetZ(PositionOf(transform, isLocal), value), isLocal);
}

}  // namespace sprout::TransformExtend
