#pragma once

#include <span>
#include <vector>

#include "engine/core/Align.h"
#include "engine/ui/layout/LayoutRule.h"

namespace sprout {

// A rule that places its node's active children, and tells an outer group or a fitter how much room they need.
// It anchors them to its upper left corner, and leaves their pivots, scales and angles alone.
class LayoutGroup : public LayoutRule, public SizeSource {
 public:
  // Whether a group on the node's parent would place it.
  static bool IsMember(const Node& child);

  Insets Padding() const { return _padding; }
  void SetPadding(Insets padding) { Change(_padding, padding); }
  void SetAlign(Align align) { Change(_align, align); }
  // Puts the last child first.
  void SetReverse(bool reverse) { Change(_reverse, reverse); }

  // Above a picture on the same node, which is only the group's background.
  int SizePriority() const override { return 1; }

 protected:
  void OnChildrenChanged() override { MarkDirty(); }

  // In the order in which they are placed.
  std::vector<Ref<Node>> Members() const;
  Vec2 InnerSize() const { return GetNode().Size() - _padding.Total(); }
  Vec2 ShareBefore() const { return ShareOfRoomBefore(_align); }
  // `corner` is the member's upper left one, measured rightwards and downwards from that of the padded area.
  void Put(const Ref<Node>& member, Vec2 corner, Vec2 size) const;

 private:
  friend class LayoutPass;

  virtual void Arrange(std::span<const Ref<Node>> members) = 0;
  bool HaveInputsChanged() const override;
  void NoteInputs() override;

  Insets _padding;
  Align _align = Align::Center;
  bool _reverse = false;

  Vec2 _seenSize{0};
  std::vector<Vec2> _seenChildSizes;

  FIELDS_DERIVED(LayoutGroup, Component, _padding, _align, _reverse)
};

}  // namespace sprout
