/*
 * Stores one node's layout overrides and marks the node's fitter and its parent's group dirty, but
 * only when a value really differs; enabling or disabling the component marks them too, whatever
 * the values are.
 */
#include "engine/ui/layout/LayoutItem.h"

#include "engine/ui/layout/LayoutRule.h"

namespace sprout {

void LayoutItem::SetIgnored(bool ignore) {
  if (std::exchange(_ignore, ignore) != ignore) MarkLayoutDirty(GetNode());
}

void LayoutItem::SetMinSize(Vec2 size) {
  Change(_minWidth, _minHeight, size);
}

void LayoutItem::SetPreferredSize(Vec2 size) {
  Change(_preferredWidth, _preferredHeight, size);
}

void LayoutItem::SetFlexible(Vec2 shares) {
  Change(_flexibleWidth, _flexibleHeight, shares);
}

void LayoutItem::OnEnable() {
  MarkLayoutDirty(GetNode());
}

void LayoutItem::OnDisable() {
  MarkLayoutDirty(GetNode());
}

void LayoutItem::Change(float& width, float& height, Vec2 value) {
  if (Vec2(width, height) == value) return;
  width = value.x;
  height = value.y;
  MarkLayoutDirty(GetNode());
}

}  // namespace sprout
