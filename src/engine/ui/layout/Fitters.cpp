/*
 * Computes the size of a node that follows its content or keeps a ratio. The height is worked out
 * for a given width, and an axis that is not fitted keeps the node's present size.
 */
#include "engine/ui/layout/Fitters.h"

namespace sprout {

void FitToContent::SetFits(bool width, bool height) {
  Change(_width, width);
  Change(_height, height);
}

float FitToContent::FittedWidth() const {
  if (!_width) return GetNode().Size().x;
  const float preferred = WishedWidthOf(GetNode()).Preferred;
  return _maxWidth > 0 ? std::min(preferred, _maxWidth) : preferred;
}

float FitToContent::FittedHeight(float width) const {
  return _height ? WishedHeightOf(GetNode(), width).Preferred : GetNode().Size().y;
}

float FitAspect::FittedWidth() const {
  const Node& node = GetNode();
  if (_mode == AspectMode::WidthFromHeight) return node.Size().y * Ratio();
  if (_mode == AspectMode::HeightFromWidth || !node.Parent()) return node.Size().x;
  const Vec2 room = node.Parent()->Size();
  // At a ratio of 2 in a parent of 300 by 100, InsideParent gives min(300, 200) = 200 and
  // CoverParent 300; FittedHeight makes these 100 and 150 high.
  return _mode == AspectMode::InsideParent ? std::min(room.x, room.y * Ratio()) : std::max(room.x, room.y * Ratio());
}

float FitAspect::FittedHeight(float width) const {
  return _mode == AspectMode::WidthFromHeight ? GetNode().Size().y : width / Ratio();
}

float FitAspect::Ratio() const {
  constexpr float Thinnest = 0.001f;
  // FittedHeight divides by this, so it must stay above zero.
  return std::max(Thinnest, _ratio);
}

}  // namespace sprout
