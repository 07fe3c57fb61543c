#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Mask.h"

namespace sprout {

// A stencil mask that counts only masks of its own kind as its depth. Within another it does not rub its shape out
// again where that one lets through, but marks what lies outside: it is for a single opening, not for nesting.
class CustomMask : public Mask {
 public:
  // The enabled custom masks above the node, as far as `stopAfter` or the top.
  static int GetStencilDepth(const Node& transform, Ref<Node> stopAfter = {});

  Node& rectTransform() const { return GetNode(); }
  Ref<Graphic> graphic() const { return GetComponent<Graphic>(); }
  bool showMaskGraphic() const { return ShowsGraphic(); }
  bool MaskEnabled() const { return IsActiveAndEnabled() && graphic(); }
  bool IsRaycastLocationValid(Vec2 screenPoint) const;

  StencilUse Unmarking(StencilUse standard) const override;
  void WarnOfDepth() const override;

 private:
  // The nearest canvas that takes its own place in the order, or else the outermost.
  Ref<Node> SortingRoot() const;
};

}  // namespace sprout
