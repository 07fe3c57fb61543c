#pragma once

#include <functional>
#include <string>

#include "engine/text/Label.h"
#include "framework/loop/TimerSlot.h"

namespace sprout {

// A label that counts from the number it shows to another.
class TextNumber : public Component {
 public:
  static constexpr float DefaultDuration = 0.25f;

  // Takes the place of the built-in formats.
  std::function<std::string(float)> CustomTextHandler;
  // Has the last word on every number's text.
  std::function<std::string(const std::string&)> TextAfterHandler;

  std::string Text() const;
  // Stops the count and shows the text as it is.
  void SetText(std::string_view text);

  // The number that it is counting to, or has reached.
  float Number() const { return _targetNumber; }
  void SetNumber(float number) { NumberAnim(number, DefaultDuration, {}); }
  // The callback runs just before the last text is shown, and never if the count is stopped or replaced.
  void ToNumber(float number, float duration, Callback<> callback = {});
  // The number's text goes in the format's "{0}", from now on.
  void ToNumber(std::string formatStr, float number, float duration, Callback<> callback = {});
  void OverlyNumber(float value, float duration, Callback<> callback = {});
  void SetWholeNumber(bool isWholeNumber);

 protected:
  void OnDisable() override { _timeHandler.Kill(); }

 private:
  Ref<Label> Output() const;
  void NumberAnim(float target, float duration, Callback<> callback);
  std::string Format(float number) const;
  void Show(float number);

  // The short display, such as "12.34万".
  bool _IsStandardizeText = true;
  bool _IsWholeNumber = false;
  // Chooses between the two labels. With neither named, it writes to the one on its own node.
  bool _HasRichText = true;
  Ref<Label> _RichText;
  Ref<Label> _NormalText;
  float _curNumber = 0;
  float _startNumber = 0;
  float _targetNumber = 0;
  TimerSlot _timeHandler;

  FIELDS_DERIVED(TextNumber, Component, _IsStandardizeText, _IsWholeNumber, _HasRichText, _RichText, _NormalText)
};

namespace TextNumberExtension {

inline void AddNumber(TextNumber& textNumber, float value, float duration, Callback<> callback = {}) {
  textNumber.OverlyNumber(value, duration, std::move(callback));
}

}  // namespace TextNumberExtension

}  // namespace sprout
