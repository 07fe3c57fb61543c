#pragma once

#include <functional>
#include <string>

#include "engine/motion/Keyframes.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "ui/tween/BasilTween.h"

namespace sprout {

// Gives a slider an animated fill, a progress text and a colour that follows its value.
class GameSlider : public Component {
 public:
  // The text shows the maximum too, as in "3/10".
  bool ShowLimit = false;
  // Takes the place of the built-in text.
  std::function<std::string(float)> CustomTextHandler;
  // Raised when a change lands, not on the way.
  Signal<float> OnValueChange;

  Ref<sprout::Slider> Slider() const { return slider; }
  // Makes it usable before its node is first active. Setting up puts the value at 0.
  void Init();

  // The value that is shown or being approached. Setting it stops the fill.
  float Value() const { return _targetValue; }
  void SetValue(float value);
  // One step of a fill, which only with `isCallback` is reported.
  void SetValue(float value, bool isCallback);
  virtual void ToValue(float value, float time) { FillTo(value, time, {}); }
  // From 0 at the minimum to 1 at the maximum.
  float Progress() const { return InverseLerp(MinValue(), MaxValue(), _targetValue); }
  void SetProgress(float progress) { SetValue(Lerp(MinValue(), MaxValue(), progress)); }

  float MinValue() const { return slider ? slider->MinValue() : 0; }
  float MaxValue() const { return slider ? slider->MaxValue() : 0; }
  void SetMinValue(float value) { SetRange(value, MaxValue()); }
  void SetMaxValue(float value) { SetRange(MinValue(), value); }

  std::string ProgressText() const;
  void SetProgressText(std::string_view text);

 protected:
  void Awake() override { Init(); }
  void OnDisable() override { StopFill(); }

  virtual void SetUp();
  virtual void OnValueChanged(float value);
  virtual void UpdateView(float value);
  // Without its completion.
  virtual void StopFill();

  // Listens to the slider, once, and counts as set up from then on.
  void Subscribe();
  // Does nothing, not even call back, when that value is shown already or being approached.
  void FillTo(float value, float time, Callback<> callback);
  void StartFill(float target, float time, Callback<> callback);
  // Shows the value and reports it.
  void Land(float value);
  float ShownValue() const { return _curValue; }

 private:
  void SetRange(float minValue, float maxValue);

  Ref<sprout::Slider> slider;
  // Takes the gradient's colour at the value's share of the maximum.
  Ref<Graphic> graphic;
  Gradient gradient;
  Ref<Label> progressText;
  // Written only with hasRichText.
  Ref<Label> richProgressText;
  bool hasRichText = false;
  std::shared_ptr<BasilTween> _tween;
  float _curValue = 0;
  float _targetValue = 0;
  bool _isAwake = false;

  FIELDS_DERIVED(GameSlider, Component, slider, graphic, gradient, progressText, richProgressText, hasRichText,
                 ShowLimit)
};

// A slider with buttons that step it by 1.
class GameSelectorSlider : public GameSlider {
 public:
  void Plus() { SetValue(Value() + 1); }
  void Minus() { SetValue(Value() - 1); }

 protected:
  void SetUp() override;
  void UpdateView(float value) override;

 private:
  Ref<Button> minusBtn;
  Ref<Button> plusBtn;

  FIELDS_DERIVED(GameSelectorSlider, GameSlider, minusBtn, plusBtn)
};

}  // namespace sprout
