/*
 * Lines up children along one axis. Both layouts share LineUp, which measures the active children
 * and then places them. The column also repeats its layout frame by frame, until its time is up or
 * its request is outdated.
 */
#include "ui/widgets/placing/SampleLayouts.h"

#include "engine/core/Time.h"
#include "engine/flow/Waits.h"

namespace sprout {
namespace {

// As an index into a vector.
enum Axis { AlongX, AlongY };

float ScaledLength(const Node& node, Axis axis) {
  return node.Size()[axis] * node.LocalScale()[axis];
}

// `direction` is 1 along the axis and -1 against it.
void LineUp(const Node& parent, Axis axis, float direction, float spacing, int layoutIndex) {
  float length = 0;
  // A gap is added when another child follows, so the last child's spacing stays out of the
  // length.
  float lastGap = 0;
  for (const auto& child : parent.Children()) {
    if (!child->IsActiveInHierarchy()) continue;
    length += lastGap + ScaledLength(*child, axis);
    lastGap = spacing * child->LocalScale()[axis];
  }

  // Shares out the free space: with 300 in the parent and 200 taken, -1, 0 and 1 start at 0, 50
  // and 100.
  float start = (ScaledLength(parent, axis) - length) * Clamp01((float(layoutIndex) + 1) / 2);
  for (const auto& child : parent.Children()) {
    if (!child->IsActiveInHierarchy()) continue;
    Vec2 position = child->AnchoredPosition();
    position[axis] = direction * (start + ScaledLength(*child, axis) / 2);
    child->SetAnchoredPosition(position);
    start += ScaledLength(*child, axis) + spacing * child->LocalScale()[axis];
  }
}

}  // namespace

void SampleHorizontalLayout::Layout() {
  LineUp(GetNode(), AlongX, 1, _spacing, _layoutIndex);
}

void SampleVerticalLayout::Layout() {
  LineUp(GetNode(), AlongY, _topToBottom ? -1 : 1, _spacing, _layoutIndex);
}

void SampleVerticalLayout::RequestLayout() {
  Layout();
  // The new number makes a loop still running from an earlier request stop at its next frame.
  SettleAsync(++_layoutRequestVersion);
}

Task<> SampleVerticalLayout::SettleAsync(unsigned version) {
  const float endTime = Time::Unscaled() + RuntimeSettleLayoutSeconds;
  while (Time::Unscaled() < endTime) {
    co_await NextFrame();
    if (version != _layoutRequestVersion || !IsActiveAndEnabled()) co_return;
    Layout();
  }
}

}  // namespace sprout
