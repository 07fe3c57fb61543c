/*
 * Tints targets by multiplying a colour with their base colours. The public methods call
 * RememberColors first, because _defaultColors is empty until then.
 */
#include "ui/widgets/graphics/MultiGraphicControl.h"

namespace sprout {

void MultiGraphicControl::SetColor(Color color) {
  RememberColors();
  for (size_t index = 0; index < _targets.size(); ++index) {
    const ColorTarget& target = _targets[index];
    const Color base = target._isCustomColor ? target._customColor : _defaultColors[index];
    // Starting from the base keeps tints from piling up: half grey set twice stays half, not a
    // quarter.
    if (target._graphic) target._graphic->SetColor(color * base);
  }
}

Color MultiGraphicControl::DefaultColor(int index) {
  RememberColors();
  return _defaultColors.at(index);
}

void MultiGraphicControl::ResetDefaultColor() {
  RememberColors();
  for (size_t index = 0; index < _targets.size(); ++index) {
    if (_targets[index]._graphic) _targets[index]._graphic->SetColor(_defaultColors[index]);
  }
}

void MultiGraphicControl::RememberColors() {
  if (std::exchange(_isInit, true)) return;
  for (const ColorTarget& target : _targets) {
    // White fills the gap of a missing graphic, keeping the indices in step with _targets.
    _defaultColors.push_back(target._graphic ? target._graphic->GetColor() : Color::White());
  }
}

}  // namespace sprout
