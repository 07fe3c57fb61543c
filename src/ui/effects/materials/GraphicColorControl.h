#pragma once

#include <optional>

#include "ui/widgets/graphics/MultiGraphicControl.h"

namespace sprout {

// Tints a graphic, by default the one on its node, and some others with it.
class GraphicColorControl : public Component {
 public:
  void SetColor(Color color);
  // Gives every one of them the main graphic's DefaultColor.
  void SetDefaultColor();
  // The custom colour, or else the one that the main graphic had when this was first asked.
  Color DefaultColor();

  Ref<sprout::Graphic> Graphic();
  void SetGraphic(Ref<sprout::Graphic> graphic) { _graphic = graphic; }
  bool IsCustomColor() const { return _isCustomColor; }
  void SetIsCustomColor(bool isCustom) { _isCustomColor = isCustom; }
  Color CustomColor() const { return _customColor; }
  void SetCustomColor(Color color) { _customColor = color; }

 private:
  // Multiplies the main graphic's DefaultColor in place of replacing it.
  bool _isOverlyColor = false;
  Ref<sprout::Graphic> _graphic;
  bool _isCustomColor = false;
  Color _customColor;
  std::vector<ColorTarget> _targets;
  std::optional<Color> _defaultColor;

  FIELDS_DERIVED(GraphicColorControl, Component, _isOverlyColor, _graphic, _isCustomColor, _customColor, _targets)
};

}  // namespace sprout
