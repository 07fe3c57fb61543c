#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace sprout {

// Places children one after another.
//
// On a side that the group controls, a child gets the size it wishes for: less, down to its minimum, when room is
// short, and more if it is flexible. Otherwise it keeps its own. Expanding makes every child flexible; one whose size
// is not controlled then sits in a wider slot.
class LineLayout : public LayoutGroup {
 public:
  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing) { Change(_spacing, spacing); }
  void SetControlsSize(bool width, bool height);
  void SetExpands(bool width, bool height);

  SizeWish WishedWidth() override;
  SizeWish WishedHeight(float width) override;

 protected:
  // As an index into a Vec2.
  enum Dimension { Width, Height };

  explicit LineLayout(Dimension along) : _along(along) {}

 private:
  // A child's place in one dimension.
  struct Slot {
    float Start = 0;
    float Length = 0;
  };

  void Arrange(std::span<const Ref<Node>> members) override;
  SizeWish AsMember(SizeWish wish, Dimension dimension) const;
  std::vector<SizeWish> WidthWishes(std::span<const Ref<Node>> members) const;
  std::vector<SizeWish> HeightWishes(std::span<const Ref<Node>> members, std::span<const Slot> widths) const;
  SizeWish Total(std::span<const SizeWish> wishes, Dimension dimension) const;
  SizeWish Padded(SizeWish wish, Dimension dimension) const;
  std::vector<Slot> Allot(std::span<const SizeWish> wishes, Dimension dimension, float room) const;
  // Sizes and aligns a child within the slot that it was given.
  Slot Settle(Slot slot, const SizeWish& wish, Dimension dimension) const;

  const Dimension _along;
  float _spacing = 0;
  bool _controlWidth = false;
  bool _controlHeight = false;
  bool _expandWidth = false;
  bool _expandHeight = false;

  FIELDS_DERIVED(LineLayout, LayoutGroup, _spacing, _controlWidth, _controlHeight, _expandWidth, _expandHeight)
};

// From left to right.
class RowLayout : public LineLayout {
 public:
  RowLayout() : LineLayout(Width) {}
};

// From the top down.
class ColumnLayout : public LineLayout {
 public:
  ColumnLayout() : LineLayout(Height) {}
};

}  // namespace sprout
