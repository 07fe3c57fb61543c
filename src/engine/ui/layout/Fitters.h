#pragma once

#include "engine/ui/layout/LayoutRule.h"

namespace sprout {

// Gives its node the size that the label, picture or group on it prefers. The node grows about its pivot.
class FitToContent : public SizeFitter {
 public:
  void SetFits(bool width, bool height);
  // Beyond this a label wraps and a row squeezes; 0 sets no limit.
  void SetMaxWidth(float width) { Change(_maxWidth, width); }

  float FittedWidth() const override;
  float FittedHeight(float width) const override;

 private:
  bool _width = false;
  bool _height = false;
  float _maxWidth = 0;

  FIELDS_DERIVED(FitToContent, Component, _width, _height, _maxWidth)
};

// Which side gives way so that a node keeps its proportions.
enum class AspectMode { HeightFromWidth, WidthFromHeight, InsideParent, CoverParent };
ENUM_NAMES(AspectMode, HeightFromWidth, WidthFromHeight, InsideParent, CoverParent)

// Keeps its node's proportions.
class FitAspect : public SizeFitter {
 public:
  void SetMode(AspectMode mode) { Change(_mode, mode); }
  // Width over height.
  void SetRatio(float ratio) { Change(_ratio, ratio); }

  float FittedWidth() const override;
  float FittedHeight(float width) const override;

 private:
  float Ratio() const;

  AspectMode _mode = AspectMode::InsideParent;
  float _ratio = 1;

  FIELDS_DERIVED(FitAspect, Component, _mode, _ratio)
};

}  // namespace sprout
