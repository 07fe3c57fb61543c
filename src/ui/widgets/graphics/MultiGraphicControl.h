#pragma once

#include <vector>

#include "engine/ui/graphics/Graphic.h"

namespace sprout {

// A graphic to be tinted, and perhaps the colour to multiply with in place of its own.
struct ColorTarget {
  Ref<Graphic> _graphic;
  bool _isCustomColor = false;
  Color _customColor;
  FIELDS(ColorTarget, _graphic, _isCustomColor, _customColor)
};

// Tints several graphics with one colour, each time from the colours that they had at its first use.
class MultiGraphicControl : public Component {
 public:
  void SetColor(Color color);
  // White for a target without a graphic.
  Color DefaultColor(int index);
  void ResetDefaultColor();

 private:
  void RememberColors();

  std::vector<ColorTarget> _targets;
  std::vector<Color> _defaultColors;
  bool _isInit = false;

  FIELDS_DERIVED(MultiGraphicControl, Component, _targets)
};

}  // namespace sprout
