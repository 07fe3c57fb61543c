/*
 * Works out a node's placement from its layout attributes, and sets whether it is active. The
 * order matters: the anchor gives the default pivot, the pivot and size follow, the pose sets the
 * position, and the margins come last because they need all of these and add to the position. An
 * attribute that cannot be read, or has the wrong count of numbers, fails at its own place in the
 * file.
 */
#include "engine/assets/layout/NodeAttributes.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/assets/reading/Words.h"
#include "engine/fields/TextForm.h"
#include "engine/render/Sprite.h"

namespace sprout {
namespace {

// A name in this list goes to the node even when its main component has a field of the same name.
constexpr auto NodeAttributeNames = std::to_array<std::string_view>(
    {"anchor", "at", "size", "width", "height", "pivot", "margin", "scale", "rotation", "active"});

struct NamedAnchor {
  std::string_view Name;
  Vec2 Min{0};
  Vec2 Max{0};
  Vec2 Pivot{0.5f};
};

// The first entry is what a node without an anchor gets, so "center" must stay in front.
const NamedAnchor NamedAnchors[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},
    {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},
    {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},
    {"fill", {0, 0}, {1, 1}},
    {"stretch-x", {0, 0.5f}, {1, 0.5f}},
    {"stretch-y", {0.5f, 0}, {0.5f, 1}},
    {"top-stretch", {0, 1}, {1, 1}, {0.5f, 1}},
    {"bottom-stretch", {0, 0}, {1, 0}, {0.5f, 0}},
    {"left-stretch", {0, 0}, {0, 1}, {0, 0.5f}},
    {"right-stretch", {1, 0}, {1, 1}, {1, 0.5f}},
};

std::vector<float> NumbersOf(const XmlAttribute& attribute, std::initializer_list<size_t> counts) {
  std::vector<float> numbers;
  try {
    numbers = ParseNumberList(attribute.Value);
  } catch (const std::runtime_error&) {
    attribute.Place.Fail(fmt::format("'{}' is not a valid {}", attribute.Value, attribute.Name));
  }
  // Callers index the result without looking at its size, and rely on this check to do so.
  if (std::ranges::count(counts, numbers.size()) == 0) {
    attribute.Place.Fail(fmt::format("'{}' takes {} numbers", attribute.Name, fmt::join(counts, " or ")));
  }
  return numbers;
}

// A name, one point, or the lower left and upper right points.
NamedAnchor ReadAnchor(const XmlAttribute& attribute, std::initializer_list<size_t> counts) {
  const auto named = std::ranges::find(NamedAnchors, attribute.Value, &NamedAnchor::Name);
  if (named != std::end(NamedAnchors)) return *named;
  const std::vector<float> numbers = NumbersOf(attribute, counts);
  // With two numbers both points are the same: "0.5 1" gives (0.5, 1) twice. With four, the last
  // two are the upper right point.
  return {.Min = {numbers[0], numbers[1]}, .Max = {numbers[numbers.size() - 2], numbers.back()}};
}

Vec2 ReadPivot(const XmlAttribute& attribute) {
  const NamedAnchor point = ReadAnchor(attribute, {2});
  // Pivots share the names of anchors, so "top-left" is (0, 1), but one that spans a range, such
  // as "fill", has no single point.
  if (point.Min != point.Max) attribute.Place.Fail(fmt::format("'{}' is not a point", attribute.Value));
  return point.Min;
}

Vec2 ReadSize(const XmlElement& element, const Sprite* sprite) {
  Vec2 size = sprite ? sprite->Size : Vec2(0);
  const XmlAttribute* both = element.Find("size");
  const XmlAttribute* width = element.Find("width");
  const XmlAttribute* height = element.Find("height");
  if (both) {
    const std::vector<float> numbers = NumbersOf(*both, {1, 2});
    // One number serves for both sides, as it is then both the first and the last: "40" is 40 by
    // 40.
    size = {numbers.front(), numbers.back()};
  }
  if (width) size.x = NumbersOf(*width, {1}).front();
  if (height) size.y = NumbersOf(*height, {1}).front();

  // With only one side given, a sprite without a border keeps its proportions. One of 100 by 50
  // with a width of 200 becomes 100 high. With a border, the other side keeps the sprite's own
  // size.
  const bool keepsShape = sprite && !both && sprite->Border == Insets();
  if (keepsShape && width && !height) size.y *= size.x / sprite->Size.x;
  if (keepsShape && height && !width) size.x *= size.y / sprite->Size.y;
  return size;
}

// A stretched axis takes its size from the margins. On one anchored at an edge, the margin is the gap to that edge.
void FitToMargins(Placement& placement, const XmlAttribute* attribute) {
  // Without the attribute the margins are zero, which still counts on a stretched axis: its
  // SizeDelta becomes 0, whatever size was given.
  const std::optional<Insets> margin = attribute ? TextForm<Insets>::Parse(attribute->Value) : Insets();
  if (!margin) attribute->Place.Fail("'margin' takes 1 or 2 or 4 numbers");
  const Vec2 low(margin->Left, margin->Bottom);
  const Vec2 high(margin->Right, margin->Top);
  for (int axis = 0; axis < 2; ++axis) {
    const bool isStretched = placement.AnchorMin[axis] != placement.AnchorMax[axis];
    if (isStretched) placement.SizeDelta[axis] = 0 - low[axis] - high[axis];
    // The position is that of the pivot, so the part of the size below it has to be allowed for.
    const float belowPivot = placement.SizeDelta[axis] * placement.Pivot[axis];
    if (isStretched || (attribute && placement.AnchorMin[axis] == 0)) {
      // Stretched with margins of 10 and 30 and a pivot of 0.5, SizeDelta is -40 and the position
      // moves by 10 - 20 = -10. At the low edge with a size of 100 and a margin of 10, it moves by
      // 10 + 50 = 60.
      placement.AnchoredPosition[axis] += low[axis] + belowPivot;
    } else if (attribute && placement.AnchorMin[axis] == 1) {
      // The mirror image at the high edge: with the same size and margin, the position moves by
      // -(10 + 100 - 50) = -60. An anchor between the edges ignores the margin.
      placement.AnchoredPosition[axis] -= high[axis] + placement.SizeDelta[axis] - belowPivot;
    }
  }
}

void ReadPose(Placement& placement, const XmlElement& element) {
  if (const XmlAttribute* at = element.Find("at")) {
    const std::vector<float> numbers = NumbersOf(*at, {2, 3});
    placement.AnchoredPosition = {numbers[0], numbers[1]};
    placement.Z = numbers.size() == 3 ? numbers[2] : 0;
  }
  if (const XmlAttribute* scale = element.Find("scale")) {
    const std::vector<float> numbers = NumbersOf(*scale, {1, 2, 3});
    placement.Scale = Vec3(numbers[0]);
    // A single number scales all three axes, while two leave the depth at 1.
    if (numbers.size() > 1) placement.Scale = {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 1};
  }
  if (const XmlAttribute* rotation = element.Find("rotation")) {
    const std::vector<float> numbers = NumbersOf(*rotation, {1, 3});
    // A single number turns the node about the z axis, within the plane of the layout.
    placement.EulerAngles = numbers.size() == 1 ? Vec3(0, 0, numbers[0]) : Vec3(numbers[0], numbers[1], numbers[2]);
  }
}

}  // namespace

bool IsNodeAttribute(std::string_view name) {
  return std::ranges::count(NodeAttributeNames, name) > 0;
}

void ApplyNodeAttributes(Node& node, const XmlElement& attributes, const Sprite* sprite) {
  const XmlAttribute* anchorText = attributes.Find("anchor");
  const NamedAnchor anchor = anchorText ? ReadAnchor(*anchorText, {2, 4}) : NamedAnchors[0];
  // Starts from a new placement, so nothing of the node's earlier one is kept.
  Placement placement{.AnchorMin = anchor.Min, .AnchorMax = anchor.Max, .Pivot = anchor.Pivot};
  // The sprite's pivot replaces that of a point anchor, but not of a stretched one. An explicit
  // pivot wins over both.
  if (sprite && anchor.Min == anchor.Max) placement.Pivot = sprite->Pivot;
  if (const XmlAttribute* pivot = attributes.Find("pivot")) placement.Pivot = ReadPivot(*pivot);
  placement.SizeDelta = ReadSize(attributes, sprite);
  ReadPose(placement, attributes);
  FitToMargins(placement, attributes.Find("margin"));
  node.SetPlacement(placement);

  if (const XmlAttribute* active = attributes.Find("active")) {
    if (active->Value != "true" && active->Value != "false") active->Place.Fail("'active' is true or false");
    node.SetActive(active->Value == "true");
  }
}

}  // namespace sprout
