/*
 * Finds a mask's stencil depth by counting working masks of its own kind above it, and from that
 * the bits with which it unmarks its shape. The count goes up to the canvas found by SortingRoot.
 */
#include "ui/widgets/graphics/CustomMask.h"

#include "engine/core/Log.h"
#include "engine/render/FrameBatches.h"
#include "engine/ui/graphics/Canvas.h"

namespace sprout {
namespace {

constexpr uint8_t AllBits = 0xFF;

bool HasWorkingMask(const Node& node) {
  return std::ranges::any_of(node.GetComponents<CustomMask>(), [](const Ref<CustomMask>& mask) {
    return mask->MaskEnabled() && mask->graphic()->IsActiveAndEnabled();
  });
}

}  // namespace

int CustomMask::GetStencilDepth(const Node& transform, Ref<Node> stopAfter) {
  if (&transform == stopAfter.Get()) return 0;
  int depth = 0;
  for (Ref<Node> node = transform.Parent(); node; node = node->Parent()) {
    if (HasWorkingMask(*node)) ++depth;
    // Tested after counting, so masks on stopAfter itself are included.
    if (node == stopAfter) break;
  }
  return depth;
}

bool CustomMask::IsRaycastLocationValid(Vec2 screenPoint) const {
  return !IsActiveAndEnabled() || ContainsScreenPoint(GetNode(), screenPoint);
}

StencilUse CustomMask::Unmarking(StencilUse standard) const {
  const int depth = GetStencilDepth(GetNode(), SortingRoot());
  // Depth 0 gives bit 1 and depth 2 gives bit 4; beyond MaxDepth the bit stays the same.
  const auto bit = uint8_t(1 << std::min(depth, MaxDepth));
  // Plain masks above it hold some of the bits, and must get them back as they were.
  if (bit != standard.WrittenBits) return standard;
  if (depth == 0) return {.WrittenBits = AllBits};
  // The bits of the masks further out: for bit 4 this is 3, and 7 is written.
  const auto outerBits = uint8_t(bit - 1);
  return {.TestedBits = outerBits, .Expected = outerBits, .WrittenBits = uint8_t(bit | outerBits), .MustDiffer = true};
}

void CustomMask::WarnOfDepth() const {
  Log::Warning("Attempting to use a stencil mask with depth > 8 ({})", GetNode().Path());
}

Ref<Node> CustomMask::SortingRoot() const {
  Ref<Node> root;
  for (Ref<Node> node = GetNode(); node; node = node->Parent()) {
    const Ref<Canvas> canvas = node->GetComponent<Canvas>();
    if (!canvas) continue;
    // Overwritten by each canvas further up until one overrides sorting. Without a canvas it stays
    // empty, and the count runs to the top.
    root = node;
    if (canvas->OverridesSorting()) break;
  }
  return root;
}

}  // namespace sprout
