/*
 * Turns a share into a width or a number of segments. The bar resizes its mask to a fraction of
 * its container, while the gauge rounds its value, then clones and toggles segment images to
 * match. Setters store first, then redraw from the stored fields.
 */
#include "ui/widgets/values/Gauges.h"

#include "engine/core/Numbers.h"

namespace sprout {

void ProgressBar::Init() {
  InitializeWidth();
  UpdateProgress();
}

void ProgressBar::SetProgress(float newProgress) {
  progress = Clamp01(newProgress);
  UpdateProgress();
}

void ProgressBar::InitializeWidth() {
  if (!containerRect) containerRect = GetNode();
  fullWidth = containerRect->Size().x;
}

void ProgressBar::UpdateProgress() {
  if (!maskRect) return;
  InitializeWidth();
  maskRect->SetSize({fullWidth * progress, maskRect->Size().y});
}

int HpSlider::ObjMaxValue() const {
  // Rounds up: a maximum of 95 at 10 per segment gives 10 segments.
  return RateUnit > 0 ? CeilToInt(_maxValue / RateUnit) : 0;
}

int HpSlider::ObjActiveValue() const {
  // Also rounds up, so 1 out of 100 still fills one of ten segments.
  return CeilToInt(Progress() * float(ObjMaxValue()));
}

void HpSlider::SetMinMax(float minValue, float maxValue, float value) {
  _minValue = minValue;
  _maxValue = maxValue;
  SetValue(value);
}

void HpSlider::SetValue(float value) {
  _value = float(ValueMono(value));
  RefreshSlider();
}

int HpSlider::ValueMono(float value) const {
  return TruncateToInt(Clamp(value + 0.5f, _minValue, _maxValue));
}

void HpSlider::RefreshSlider() {
  _prefab->GetNode().SetActive(false);
  const int total = ObjMaxValue();
  const int full = ObjActiveValue();
  while (std::ssize(_images) < total) {
    _images.push_back(_prefab->GetNode().Clone(GetNode())->GetComponent<Image>());
  }
  // Surplus segments are hidden and kept, ready for a larger maximum.
  for (int index = 0; index < std::ssize(_images); ++index) {
    _images[index]->GetNode().SetActive(index < total);
    _images[index]->SetSprite(index < full ? _activeImg : _unActiveImg);
  }
}

}  // namespace sprout
