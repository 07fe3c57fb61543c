/*
 * Moves a slider at once or through a tween, and draws its text and colour. An immediate change
 * goes through the slider's own signal to OnValueChanged, which updates the fields, redraws and
 * reports. The steps of a fill are silent and redraw directly, so listeners hear only of the
 * landing. _curValue is what is shown and _targetValue what is being approached.
 */
#include "ui/widgets/values/GameSlider.h"

#include "framework/text/NumberShowText.h"

namespace sprout {

void GameSlider::Init() {
  if (!_isAwake) SetUp();
}

void GameSlider::SetUp() {
  // On a bar not yet subscribed, this reset comes before the listener is added, so OnValueChange
  // does not report it.
  SetValue(0);
  Subscribe();
}

void GameSlider::Subscribe() {
  // However often this runs, the listener is added only once, while the redraw is repeated.
  const bool wasAwake = std::exchange(_isAwake, true);
  if (!slider) return;
  if (!wasAwake) slider->Changed.Add(this, &GameSlider::OnValueChanged);
  UpdateView(slider->Value());
}

void GameSlider::SetValue(float value) {
  if (!slider) return;
  StopFill();
  _targetValue = Clamp(value, MinValue(), MaxValue());
  SetValue(_targetValue, true);
}

void GameSlider::SetValue(float value, bool isCallback) {
  if (!slider) return;
  _curValue = value;
  if (isCallback) {
    slider->SetValue(value);
  } else {
    slider->SetValueSilently(value);
    // No signal is raised here, so the redraw that OnValueChanged would do has to be made
    // directly.
    UpdateView(value);
  }
}

void GameSlider::FillTo(float value, float time, Callback<> callback) {
  const bool isFilling = _tween && _tween->IsPlaying();
  // A fill broken off short of its target can be asked for again, because _curValue still differs
  // from it.
  if (!slider || (value == _targetValue && (isFilling || _curValue == value))) return;
  StopFill();
  if (time > 0) {
    StartFill(Clamp(value, MinValue(), MaxValue()), time, std::move(callback));
  } else {
    SetValue(value);
    callback();
  }
}

void GameSlider::StartFill(float target, float time, Callback<> callback) {
  _targetValue = target;
  // Settled now, because the steps change _curValue. Asking for 150 on a full bar that ends at 100
  // moves nothing: the time passes and the callback runs, but no change is signalled.
  const bool moves = _curValue != target;
  const auto step = [this](float value) { SetValue(value, false); };
  const auto finish = [this, target, moves, callback] {
    if (moves) Land(target);
    callback();
  };
  _tween = BasilTween::Create({this, step}, _curValue, target,
                              BasilTweenOptions::Create(TweenType::Game, time, BasilEaseMethod::OutSine));
  _tween->SetOnComplete({this, finish}).Start(0);
}

// The silent steps may have brought the slider there already, so it cannot be left to notice the change.
void GameSlider::Land(float value) {
  slider->SetValueSilently(value);
  slider->Changed.Emit(slider->Value());
}

void GameSlider::StopFill() {
  if (_tween) std::exchange(_tween, nullptr)->Kill();
}

void GameSlider::SetRange(float minValue, float maxValue) {
  if (!slider) return;
  slider->SetRange(minValue, maxValue);
  // Text and colour both depend on the maximum, so they are redrawn even though the value stays.
  UpdateView(_curValue);
}

void GameSlider::OnValueChanged(float value) {
  _curValue = value;
  _targetValue = value;
  UpdateView(value);
  OnValueChange.Emit(value);
}

void GameSlider::UpdateView(float value) {
  std::string text = CustomTextHandler ? CustomTextHandler(_curValue) : NumberShowText::ShowText(_curValue);
  if (ShowLimit && !CustomTextHandler) text += "/" + NumberShowText::ShowText(MaxValue());
  SetProgressText(text);
  // Measured from 0, not from the minimum: 50 on a slider from 20 to 100 takes the colour at 0.5.
  if (graphic) graphic->SetColor(gradient.Evaluate(InverseLerp(0, MaxValue(), value)));
}

std::string GameSlider::ProgressText() const {
  if (hasRichText && richProgressText) return richProgressText->Text();
  return progressText ? progressText->Text() : std::string();
}

void GameSlider::SetProgressText(std::string_view text) {
  if (hasRichText && richProgressText) richProgressText->SetText(text);
  if (progressText) progressText->SetText(text);
}

void GameSelectorSlider::SetUp() {
  if (minusBtn) minusBtn->Clicked.Add(this, &GameSelectorSlider::Minus);
  if (plusBtn) plusBtn->Clicked.Add(this, &GameSelectorSlider::Plus);
  GameSlider::SetUp();
}

void GameSelectorSlider::UpdateView(float value) {
  GameSlider::UpdateView(value);
  // At either end, the button that would lead beyond it is turned off.
  if (minusBtn) minusBtn->SetInteractable(value != MinValue());
  if (plusBtn) plusBtn->SetInteractable(value != MaxValue());
}

}  // namespace sprout
