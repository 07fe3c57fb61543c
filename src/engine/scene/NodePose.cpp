/*
 * Turns a node's Placement into its size, local pose and world matrix, and world values back into
 * a Placement. Sizes spread down the subtree at once through RefreshRect, whereas matrices are
 * only marked stale by InvalidateWorld and rebuilt when next read. The world setters convert into
 * the parent's space and then go through the local ones.
 */
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "engine/motion/Rotation.h"
#include "engine/scene/Component.h"

namespace sprout {
namespace {

glm::mat3 RotationOf(Vec3 degrees) {
  if (degrees == Vec3(0)) return glm::mat3(1);
  const Vec3 sine = glm::sin(degrees * RadiansPerDegree);
  const Vec3 cosine = glm::cos(degrees * RadiansPerDegree);
  const glm::mat3 aboutX{{1, 0, 0}, {0, cosine.x, sine.x}, {0, -sine.x, cosine.x}};
  const glm::mat3 aboutY{{cosine.y, 0, -sine.y}, {0, 1, 0}, {sine.y, 0, cosine.y}};
  const glm::mat3 aboutZ{{cosine.z, sine.z, 0}, {-sine.z, cosine.z, 0}, {0, 0, 1}};
  // The rightmost factor acts first, which gives the order z, x, y. Each inner brace above is a
  // column: with z at 90 degrees, (1, 0, 0) turns to (0, 1, 0).
  return aboutY * aboutX * aboutZ;
}

// Anchors at 0.25 and 0.75 of a parent 800 wide span 400. Equal anchors span 0, which leaves
// SizeDelta as the whole size.
Vec2 AnchoredSpan(const Placement& placement, const Rect& parent) {
  return parent.Size() * (placement.AnchorMax - placement.AnchorMin);
}

// The point of the parent that AnchoredPosition counts from.
Vec2 AnchorPoint(const Placement& placement, const Rect& parent) {
  return parent.At(placement.AnchorMin) + AnchoredSpan(placement, parent) * placement.Pivot;
}

}  // namespace

void Node::SetPlacement(const Placement& placement) {
  if (placement == _placement) return;
  const bool pivotMoved = placement.Pivot != _placement.Pivot;
  const Vec2 oldSize = _size;
  _placement = placement;
  RefreshRect();
  // Moving the pivot shifts LocalRect even when the size stays the same. If the size changed too,
  // RefreshRect has already notified.
  if (pivotMoved && _size == oldSize) Notify(&Component::OnRectResized);
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  Placement placement = _placement;
  placement.AnchorMin = min;
  placement.AnchorMax = max;
  SetPlacement(placement);
}

void Node::SetPivot(Vec2 pivot) {
  Placement placement = _placement;
  placement.Pivot = pivot;
  SetPlacement(placement);
}

void Node::SetAnchoredPosition(Vec2 position) {
  // The exchange yields the old value, so setting an equal position keeps the cached matrices.
  // Position has no effect on sizes, so RefreshRect is not needed.
  if (std::exchange(_placement.AnchoredPosition, position) != position) InvalidateWorld();
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
  if (std::exchange(_placement.SizeDelta, sizeDelta) != sizeDelta) RefreshRect();
}

void Node::SetSize(Vec2 size) {
  // A size of 300 over an anchored span of 400 is stored as a SizeDelta of -100.
  SetSizeDelta(size - AnchoredSpan(_placement, ParentRect()));
}

Vec3 Node::LocalPosition() const {
  return {AnchorPoint(_placement, ParentRect()) + _placement.AnchoredPosition, _placement.Z};
}

void Node::SetLocalPosition(Vec3 position) {
  // Z is compared here because SetAnchoredPosition looks only at x and y, and would miss a move
  // along z alone.
  if (std::exchange(_placement.Z, position.z) != position.z) InvalidateWorld();
  SetAnchoredPosition(Vec2(position) - AnchorPoint(_placement, ParentRect()));
}

void Node::SetLocalEulerAngles(Vec3 degrees) {
  if (std::exchange(_placement.EulerAngles, degrees) != degrees) InvalidateWorld();
}

void Node::SetLocalScale(Vec3 scale) {
  if (std::exchange(_placement.Scale, scale) != scale) InvalidateWorld();
}

void Node::SetWorldPosition(Vec3 position) {
  SetLocalPosition(_parent ? _parent->WorldToLocal(position) : position);
}

// Multiplies pure rotations instead of reading the world matrix, whose axes also carry scale.
glm::mat3 Node::WorldRotation() const {
  const glm::mat3 own = RotationOf(_placement.EulerAngles);
  return _parent ? _parent->WorldRotation() * own : own;
}

Vec3 Node::WorldEulerAngles() const {
  return EulerAnglesOf(WorldRotation());
}

void Node::SetWorldEulerAngles(Vec3 degrees) {
  const glm::mat3 inherited = _parent ? _parent->WorldRotation() : glm::mat3(1);
  // The transpose of a rotation is its inverse, so this takes the parents' turn off the left and
  // leaves the node's own.
  SetLocalEulerAngles(EulerAnglesOf(glm::transpose(inherited) * RotationOf(degrees)));
}

Vec3 Node::WorldScale() const {
  return _parent ? _parent->WorldScale() * _placement.Scale : _placement.Scale;
}

Vec3 Node::Forward() const {
  return WorldRotation()[2];
}

Vec3 Node::WorldToLocal(Vec3 point) const {
  glm::mat3 axes = WorldMatrix();
  // A scale of 0 along z flattens nothing that is flat already.
  if (axes[2] == Vec3(0)) axes[2] = Forward();
  // Rejects a determinant that is zero, subnormal, infinite or NaN, for which the inverse would be
  // useless.
  if (!std::isnormal(glm::determinant(axes))) return Vec3(0);
  return glm::inverse(axes) * (point - WorldPosition());
}

std::array<Vec3, 4> Node::WorldCorners() const {
  const Rect rect = LocalRect();
  const auto corner = [&](float x, float y) { return LocalToWorld({rect.At({x, y}), 0}); };
  return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

// The placement that would leave the node looking as it does now, were it the child of `parent`.
Placement Node::PlacementUnder(const Node& parent) const {
  Placement placement = _placement;
  const Vec3 position = parent.WorldToLocal(WorldPosition());
  // The span differs under the new parent, so SizeDelta absorbs the difference: a size of 200 over
  // a span of 500 needs -300.
  placement.SizeDelta = _size - AnchoredSpan(placement, parent.LocalRect());
  placement.AnchoredPosition = Vec2(position) - AnchorPoint(placement, parent.LocalRect());
  placement.Z = position.z;
  placement.EulerAngles = EulerAnglesOf(glm::transpose(parent.WorldRotation()) * WorldRotation());
  const Vec3 own = WorldScale();
  const Vec3 inherited = parent.WorldScale();
  for (int axis = 0; axis < 3; ++axis) {
    // A world scale of 2 under a parent of 4 becomes 0.5. Where the parent's scale is 0 no factor
    // can restore the old one, so the local scale stays.
    if (inherited[axis] != 0) placement.Scale[axis] = own[axis] / inherited[axis];
  }
  return placement;
}

// Every size is set before any notice goes out, so that each hook sees the whole subtree in its new state.
void Node::RefreshRect() {
  InvalidateWorld();
  const Vec2 oldSize = _size;
  SpreadSize();
  if (_size != oldSize) NotifyResized();
}

void Node::SpreadSize() {
  const Vec2 size = AnchoredSpan(_placement, ParentRect()) + _placement.SizeDelta;
  // Children take only their parent's size into account here, so an unchanged one ends the walk.
  if (size == _size) return;
  _size = size;
  _resizeUntold = true;
  for (const auto& child : _children) {
    child->SpreadSize();
  }
}

void Node::NotifyResized() {
  // Skips nodes that kept their size. The flag is cleared before the hook, so a resize made inside
  // the hook can set it again and send its own notice.
  if (!std::exchange(_resizeUntold, false)) return;
  Notify(&Component::OnRectResized);
  for (size_t index = 0; index < _children.size(); ++index) {
    _children[index]->NotifyResized();
  }
}

// The children of a stale node are always stale too, so the walk can stop at one.
void Node::InvalidateWorld() {
  if (std::exchange(_worldIsStale, true)) return;
  for (const auto& child : _children) {
    child->InvalidateWorld();
  }
}

void Node::UpdateWorldMatrix() const {
  const glm::mat3 rotation = RotationOf(_placement.EulerAngles);
  const Vec3 scale = _placement.Scale;
  const Mat4 local{Vec4(rotation[0] * scale.x, 0), Vec4(rotation[1] * scale.y, 0), Vec4(rotation[2] * scale.z, 0),
                   Vec4(LocalPosition(), 1)};
  // Reading the parent's matrix refreshes all ancestors first, so a node becomes fresh only when
  // everything above it is. InvalidateWorld depends on this when it stops early.
  _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
  _worldIsStale = false;
  ++_poseVersion;
}

}  // namespace sprout
