/*
 * Keeps a number in step with a control. Each binder subscribes in Awake, caches the number in
 * _curValue and passes the control's changes on through OnValueChange.
 */
#include "ui/widgets/values/Binders.h"

#include "engine/core/NumberText.h"

namespace sprout {

void SliderBinder::Awake() {
  slider->Changed.Add(this, &SliderBinder::OnChange);
  // The signal tells only of later changes, so the starting value is fetched here.
  _curValue = slider->Value();
}

void SliderBinder::SetValue(float value) {
  // Clamped before it is cached: 12 on a slider that ends at 10 is kept as 10.
  _curValue = Clamp(value, MinValue(), MaxValue());
  slider->SetValue(_curValue);
  SetText();
}

void SliderBinder::OnChange(float value) {
  _curValue = slider->Value();
  SetText();
  OnValueChange.Emit(value);
}

void SliderBinder::SetText() {
  if (isTextNotNull && text) text->SetText(GetText());
}

std::string SliderBinder::GetText() {
  const std::string number = FormatNumber(_curValue, "F0");
  return ShowLimit ? number + "/" + NumberToText(MaxValue()) : number;
}

TextField& IntFieldBinder::Form() {
  if (!BindForm) BindForm = GetComponent<TextField>();
  return *BindForm;
}

void IntFieldBinder::Awake() {
  Form().Changed.Add(this, &IntFieldBinder::OnUpdateValue);
  // Run once by hand, so a number already in the field is read and reported too.
  OnUpdateValue(Form().Text());
}

void IntFieldBinder::SetValue(int value) {
  _curValue = value;
  Form().SetText(std::to_string(value));
}

void IntFieldBinder::OnUpdateValue(const std::string& text) {
  const std::optional<int> number = ParseInt(text);
  _curValue = number.value_or(0);
  if (number) OnValueChange.Emit(_curValue);
}

}  // namespace sprout
