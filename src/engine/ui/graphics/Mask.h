#pragma once

#include "engine/scene/Component.h"

namespace sprout {

struct StencilUse;

// Cuts off what its descendants draw, and their touches, outside the upright box around its rectangle. It costs no
// draw call.
class RectMask : public Component {
 public:
  Insets Padding() const { return _padding; }
  void SetPadding(Insets padding) { _padding = padding; }
  // What it lets through, in world space.
  Rect WorldClip() const;

 private:
  Insets _padding;

  FIELDS_DERIVED(RectMask, Component, _padding)
};

// Shows its descendants only within the shape of the graphic on its node, whatever that graphic's colour. It costs
// about four draw calls.
class Mask : public Component {
 public:
  // One bit of the stencil buffer serves each level. A mask nested deeper logs a warning and masks nothing.
  static constexpr int MaxDepth = 8;

  bool ShowsGraphic() const { return _showsGraphic; }
  void SetShowsGraphic(bool shows);
  // An inverted mask shows them only outside the shape.
  bool IsInverted() const { return _inverted; }
  void SetInverted(bool inverted);

  // Whether a touch at that point of the node's space may reach its descendants. It goes by the rectangle.
  virtual bool LetsTouchThrough(Vec2 localPoint) const;
  // How its shape is rubbed out of the stencil buffer once its descendants are drawn.
  virtual StencilUse Unmarking(StencilUse standard) const;
  // Called when it turns out to be nested too deep.
  virtual void WarnOfDepth() const;

 private:
  bool _showsGraphic = true;
  bool _inverted = false;

  FIELDS_DERIVED(Mask, Component, _showsGraphic, _inverted)
};

}  // namespace sprout
