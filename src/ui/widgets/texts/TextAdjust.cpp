/*
 * Sizes the node to its label's text and reveals that text through a timer. ShowText lifts the
 * visible limit before it measures and counts, and the steps and the ending then work from the
 * stored count.
 */
#include "ui/widgets/texts/TextAdjust.h"

#include "engine/core/Numbers.h"

namespace sprout {

Ref<Label> TextAdjust::Text() {
  if (!_text) _text = GetComponent<Label>();
  return _text;
}

void TextAdjust::Refresh() {
  const float preferred = Text()->PreferredHeight();
  // The minimum is applied last and so wins over a smaller maximum: limits of 50 and 40 give 50.
  const float height = std::max(preferred < _maxHeight ? preferred : _maxHeight, _minHeight);
  GetNode().SetSize({GetNode().Size().x, height});
}

void TextAdjust::ShowText(std::string_view text, float speed, Callback<> callback) {
  _action = callback;
  _handler.Kill();
  Text()->SetVisibleLimit(Label::AllCharacters);
  Text()->SetText(text);
  if (speed != 0) Refresh();
  _maxCount = GetCharacterCount();
  if (speed == 0) {
    callback();
    return;
  }
  // Or the whole text would flash up before the timer's first step.
  ShowProgress(0);
  _handler.Start(float(_maxCount) / speed, {this, &TextAdjust::AnimEnd}, {this, &TextAdjust::ShowProgress});
}

void TextAdjust::CompleteStop() {
  _handler.Kill();
  AnimEnd();
}

void TextAdjust::ShowProgress(float progress) {
  // Starts at one character rather than none: of 11, progress 0 shows 1, 0.5 shows 6 and 1 shows
  // 11.
  Text()->SetVisibleLimit(TruncateToInt(float(_maxCount - 1) * progress + 1));
}

void TextAdjust::AnimEnd() {
  Text()->SetVisibleLimit(_maxCount);
  std::exchange(_action, nullptr)();
}

}  // namespace sprout
