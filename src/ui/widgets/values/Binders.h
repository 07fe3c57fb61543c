#pragma once

#include <string>

#include "engine/text/Label.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"

namespace sprout {

// Shows a slider's value as a whole number in a label.
class SliderBinder : public Component {
 public:
  // The text shows the maximum too, as in "4/10".
  bool ShowLimit = false;
  Signal<float> OnValueChange;

  Ref<sprout::Slider> Slider() const { return slider; }
  float Value() const { return _curValue; }
  void SetValue(float value);
  float MinValue() const { return slider->MinValue(); }
  float MaxValue() const { return slider->MaxValue(); }
  void SetMinValue(float value) { slider->SetRange(value, MaxValue()); }
  void SetMaxValue(float value) { slider->SetRange(MinValue(), value); }

 protected:
  void Awake() override;
  virtual void SetText();
  virtual std::string GetText();

 private:
  void OnChange(float value);

  Ref<sprout::Slider> slider;
  // Written only with isTextNotNull.
  Ref<Label> text;
  float _curValue = 0;
  bool isTextNotNull = false;

  FIELDS_DERIVED(SliderBinder, Component, (slider, Required), text, ShowLimit, isTextNotNull)
};

// Reads a text field as an integer. What is no integer counts as 0 and is not reported.
class IntFieldBinder : public Component {
 public:
  // By default the one on its own node.
  Ref<TextField> BindForm;
  Signal<int> OnValueChange;

  int Value() const { return _curValue; }
  void SetValue(int value);

 protected:
  void Awake() override;

 private:
  TextField& Form();
  void OnUpdateValue(const std::string& text);

  int _curValue = 0;

  FIELDS_DERIVED(IntFieldBinder, Component, BindForm)
};

}  // namespace sprout
