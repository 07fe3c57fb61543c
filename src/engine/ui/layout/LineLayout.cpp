/*
 * Places a group's members along one line by turning their wishes into slots and the slots into
 * rectangles. Widths are settled before heights, because a member's height may depend on the width
 * it gets. WishedWidth and WishedHeight add the wishes up for whoever asks, while Arrange divides
 * the actual room. Wishes and slots are matched to members by index, so these lists must keep one
 * order.
 */
#include "engine/ui/layout/LineLayout.h"

namespace sprout {
namespace {

SizeWish Exactly(float length) {
  return {length, length, 0};
}

}  // namespace

void LineLayout::SetControlsSize(bool width, bool height) {
  Change(_controlWidth, width);
  Change(_controlHeight, height);
}

void LineLayout::SetExpands(bool width, bool height) {
  Change(_expandWidth, width);
  Change(_expandHeight, height);
}

SizeWish LineLayout::WishedWidth() {
  return Padded(Total(WidthWishes(Members()), Width), Width);
}

SizeWish LineLayout::WishedHeight(float width) {
  const std::vector<Ref<Node>> members = Members();
  // The allotment is tried out for the given width without moving anything: with a width of 200
  // and 10 of padding on each side, the members divide 180.
  const std::vector<Slot> widths = Allot(WidthWishes(members), Width, width - Padding().Total().x);
  return Padded(Total(HeightWishes(members, widths), Height), Height);
}

void LineLayout::Arrange(std::span<const Ref<Node>> members) {
  const std::vector<Slot> widths = Allot(WidthWishes(members), Width, InnerSize().x);
  const std::vector<Slot> heights = Allot(HeightWishes(members, widths), Height, InnerSize().y);
  for (size_t index = 0; index < members.size(); ++index) {
    Put(members[index], {widths[index].Start, heights[index].Start}, {widths[index].Length, heights[index].Length});
  }
}

SizeWish LineLayout::AsMember(SizeWish wish, Dimension dimension) const {
  if (dimension == Width ? _expandWidth : _expandHeight) wish.Flexible = std::max(wish.Flexible, 1.0f);
  return wish;
}

std::vector<SizeWish> LineLayout::WidthWishes(std::span<const Ref<Node>> members) const {
  std::vector<SizeWish> wishes;
  for (const Ref<Node>& member : members) {
    wishes.push_back(AsMember(_controlWidth ? WishedWidthOf(*member) : Exactly(OwnWidthOf(*member)), Width));
  }
  return wishes;
}

std::vector<SizeWish> LineLayout::HeightWishes(std::span<const Ref<Node>> members, std::span<const Slot> widths) const {
  std::vector<SizeWish> wishes;
  for (size_t index = 0; index < members.size(); ++index) {
    const Node& member = *members[index];
    const float width = widths[index].Length;
    const SizeWish wish = _controlHeight ? WishedHeightOf(member, width) : Exactly(OwnHeightOf(member, width));
    wishes.push_back(AsMember(wish, Height));
  }
  return wishes;
}

SizeWish LineLayout::Total(std::span<const SizeWish> wishes, Dimension dimension) const {
  const bool isAlong = dimension == _along;
  const auto join = [isAlong](float total, float one) { return isAlong ? total + one : std::max(total, one); };
  // Spacing counts in both the minimum and the preferred sum, once between neighbours: three
  // members with a spacing of 5 start from 10. An empty list must skip this, as its unsigned size
  // less one would wrap around.
  SizeWish total = Exactly(isAlong && !wishes.empty() ? _spacing * float(wishes.size() - 1) : 0);
  for (const SizeWish& wish : wishes) {
    total = {join(total.Min, wish.Min), join(total.Preferred, wish.Preferred), join(total.Flexible, wish.Flexible)};
  }
  return total;
}

SizeWish LineLayout::Padded(SizeWish wish, Dimension dimension) const {
  const float padding = Padding().Total()[dimension];
  return {wish.Min + padding, wish.Preferred + padding, wish.Flexible};
}

std::vector<LineLayout::Slot> LineLayout::Allot(std::span<const SizeWish> wishes, Dimension dimension,
                                                float room) const {
  std::vector<Slot> slots;
  if (dimension != _along) {
    for (const SizeWish& wish : wishes) {
      slots.push_back(Settle({0, room}, wish, dimension));
    }
    return slots;
  }

  const SizeWish total = Total(wishes, dimension);
  // Shortage is spread evenly: with minimums of 100 in total, preferences of 200 and room for 150,
  // each member gets half of the way from its minimum to its preference.
  const float granted = InverseLerp(total.Min, total.Preferred, room);
  const float spare = room - Lerp(total.Min, total.Preferred, granted);
  const bool sharesSpare = spare > 0 && total.Flexible > 0;
  // A spare of 60 goes to flexible shares of 1 and 2 as 20 and 40; with no taker it shifts the
  // whole line instead.
  float start = sharesSpare ? 0 : spare * ShareBefore()[dimension];
  for (const SizeWish& wish : wishes) {
    const float extra = sharesSpare ? spare * wish.Flexible / total.Flexible : 0;
    const float length = Lerp(wish.Min, wish.Preferred, granted) + extra;
    slots.push_back(Settle({start, length}, wish, dimension));
    start += length + _spacing;
  }
  return slots;
}

LineLayout::Slot LineLayout::Settle(Slot slot, const SizeWish& wish, Dimension dimension) const {
  const bool grows = wish.Flexible > 0 && (dimension == Width ? _controlWidth : _controlHeight);
  // The minimum wins even over a slot that is too short. A member that keeps its own 30 in a slot
  // of 50 moves in by 10 when the alignment's share is 0.5.
  const float length = std::max(wish.Min, grows ? slot.Length : std::min(slot.Length, wish.Preferred));
  return {slot.Start + (slot.Length - length) * ShareBefore()[dimension], length};
}

}  // namespace sprout
