/*
 * Holds what layout groups share. Members picks the children to lay out, Put writes a member's
 * placement, and HaveInputsChanged compares the present sizes with those NoteInputs last recorded.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/layout/LayoutItem.h"

namespace sprout {

bool LayoutGroup::IsMember(const Node& child) {
  if (!child.IsActiveSelf()) return false;
  const auto* item = child.FindComponent<LayoutItem>();
  // A disabled LayoutItem has no say, so its child stays a member even if marked as ignored.
  return !(item && item->IsEnabled() && item->IsIgnored());
}

std::vector<Ref<Node>> LayoutGroup::Members() const {
  std::vector<Ref<Node>> members;
  for (const auto& child : GetNode().Children()) {
    if (IsMember(*child)) members.push_back(child);
  }
  if (_reverse) std::ranges::reverse(members);
  return members;
}

void LayoutGroup::Put(const Ref<Node>& member, Vec2 corner, Vec2 size) const {
  if (!member) return;
  constexpr Vec2 UpperLeft{0, 1};
  Placement placement = member->GetPlacement();
  placement.AnchorMin = UpperLeft;
  placement.AnchorMax = UpperLeft;
  placement.SizeDelta = size;
  // The corner counts downwards from the padded upper left, while positions count upwards. Padding
  // of 10, a corner at 20 and a height of 30 put the lower edge at -60.
  const Vec2 lowerLeft{_padding.Left + corner.x, -(_padding.Top + corner.y + size.y)};
  placement.AnchoredPosition = lowerLeft + size * placement.Pivot;
  if (placement != member->GetPlacement()) member->SetPlacement(placement);
}

bool LayoutGroup::HaveInputsChanged() const {
  const Node& node = GetNode();
  // An added or removed child counts as a change too, since lists of different lengths are never
  // equal.
  return node.Size() != _seenSize || !std::ranges::equal(node.Children(), _seenChildSizes, {}, &Node::Size);
}

void LayoutGroup::NoteInputs() {
  _seenSize = GetNode().Size();
  _seenChildSizes.clear();
  for (const auto& child : GetNode().Children()) {
    _seenChildSizes.push_back(child->Size());
  }
}

}  // namespace sprout
