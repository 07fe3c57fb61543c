/*
 * Counts a number up or down in a label. The public calls that take a number end in NumberAnim,
 * whose timer moves _curNumber towards _targetNumber and hands each step to Show, which formats
 * and writes it. SetText stops the count but leaves both numbers alone, so the next count starts
 * from the last one reached.
 */
#include "ui/widgets/texts/TextNumber.h"

#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"
#include "framework/text/NumberShowText.h"

namespace sprout {

Ref<Label> TextNumber::Output() const {
  if (!_RichText.IsAssigned() && !_NormalText.IsAssigned()) return GetComponent<Label>();
  return _HasRichText ? _RichText : _NormalText;
}

std::string TextNumber::Text() const {
  const Ref<Label> label = Output();
  return label ? label->Text() : std::string();
}

void TextNumber::SetText(std::string_view text) {
  _timeHandler.Kill();
  if (const Ref<Label> label = Output()) label->SetText(text);
}

void TextNumber::ToNumber(float number, float duration, Callback<> callback) {
  NumberAnim(number, duration, std::move(callback));
}

void TextNumber::ToNumber(std::string formatStr, float number, float duration, Callback<> callback) {
  TextAfterHandler = [format = std::move(formatStr)](const std::string& text) { return FormatText(format, text); };
  NumberAnim(number, duration, std::move(callback));
}

void TextNumber::OverlyNumber(float value, float duration, Callback<> callback) {
  // Adds to the target rather than to the number on show, so additions in quick succession lose
  // nothing: 100 plus 10 plus 10 heads for 120 even if the first is still counting.
  NumberAnim(_targetNumber + value, duration, std::move(callback));
}

void TextNumber::SetWholeNumber(bool isWholeNumber) {
  _IsWholeNumber = isWholeNumber;
  Show(_targetNumber);
}

void TextNumber::NumberAnim(float target, float duration, Callback<> callback) {
  _startNumber = _curNumber;
  _targetNumber = target;
  const auto step = [this](float progress) {
    _curNumber = LerpUnclamped(_startNumber, _targetNumber, progress);
    Show(_curNumber);
  };
  const auto finish = [this, target, callback] {
    callback();
    // The callback may have destroyed this component, and then its members must not be touched.
    if (IsDestroyed()) return;
    // A count that the callback made and that is over already has the last word.
    _curNumber = _timeHandler.IsPlaying() ? target : _targetNumber;
    Show(_curNumber);
  };
  _timeHandler.Start(duration, {this, finish}, {this, step});
}

std::string TextNumber::Format(float number) const {
  if (CustomTextHandler) return CustomTextHandler(number);
  if (_IsStandardizeText) return NumberShowText::ShowText(number);
  // The target decides, not the passing number, so a count to 12 shows no decimals on its way,
  // while one to 12.5 does.
  if (_IsWholeNumber || FormatNumber(_targetNumber, "F2").ends_with(".00")) return FormatNumber(number, "F0");
  const std::string twoPlaces = FormatNumber(number, "F2");
  // Drops one zero at most: 12.50 becomes 12.5, and a passing 12.00 becomes 12.0.
  return twoPlaces.ends_with('0') ? FormatNumber(number, "F1") : twoPlaces;
}

void TextNumber::Show(float number) {
  const std::string text = TextAfterHandler ? TextAfterHandler(Format(number)) : Format(number);
  if (const Ref<Label> label = Output()) label->SetText(text);
}

}  // namespace sprout
