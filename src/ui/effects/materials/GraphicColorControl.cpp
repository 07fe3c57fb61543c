/*
 * Colours a main graphic and its extra targets together, and remembers the main one's first colour
 * so that it can be restored.
 */
#include "ui/effects/materials/GraphicColorControl.h"

#include "engine/ui/graphics/Graphic.h"

namespace sprout {

Ref<Graphic> GraphicColorControl::Graphic() {
  if (!_graphic) _graphic = GetComponent<sprout::Graphic>();
  return _graphic;
}

Color GraphicColorControl::DefaultColor() {
  // Recorded once. White stands in without a graphic, as it leaves a multiplied colour unchanged.
  if (!_defaultColor) _defaultColor = Graphic() ? _graphic->GetColor() : Color::White();
  return _isCustomColor ? _customColor : *_defaultColor;
}

void GraphicColorControl::SetColor(Color color) {
  // Must come before the graphic is coloured, or the first call would record the tint as the
  // default.
  const Color base = DefaultColor();
  if (Graphic()) _graphic->SetColor(_isOverlyColor ? color * base : color);
  for (const ColorTarget& target : _targets) {
    if (target._graphic) target._graphic->SetColor(target._isCustomColor ? color * target._customColor : color);
  }
}

void GraphicColorControl::SetDefaultColor() {
  const Color base = DefaultColor();
  if (Graphic()) _graphic->SetColor(base);
  for (const ColorTarget& target : _targets) {
    if (target._graphic) target._graphic->SetColor(base);
  }
}

}  // namespace sprout
