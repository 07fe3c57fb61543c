/*
 * Each reveal goes through Prepare, which ends the one before, sets the text and hides it, and
 * then through Reveal, whose timer turns progress into a visible character count. SkipAnim is the
 * common ending for the timer, a skip and the next reveal.
 */
#include "ui/widgets/texts/RichTextTyper.h"

#include "engine/core/Numbers.h"

namespace sprout {

std::string RichTextTyper::GetCurrentText() const {
  const Ref<Label> label = Output();
  return label ? label->Text() : _fullText;
}

void RichTextTyper::ShowText(std::string text, float duration, Callback<> callback) {
  Prepare(std::move(text), std::move(callback));
  Reveal(duration);
}

void RichTextTyper::ShowText(float duration, Callback<> callback) {
  ShowText(GetCurrentText(), duration, std::move(callback));
}

void RichTextTyper::ShowTextFixed(std::string text, float unitDuration, Callback<> callback) {
  Prepare(std::move(text), std::move(callback));
  // Prepare has to come first because it counts the characters: 20 of them at 0.05 seconds each
  // take 1 second.
  Reveal(float(_totalChars) * unitDuration);
}

void RichTextTyper::ShowTextFixed(float unitDuration, Callback<> callback) {
  ShowTextFixed(GetCurrentText(), unitDuration, std::move(callback));
}

void RichTextTyper::SkipAnim() {
  _timeHandler.Kill();
  ShowCharacters(_totalChars);
  // The member is emptied before the call, so a callback that begins a new reveal can store its
  // own there without having it wiped.
  std::exchange(_onComplete, nullptr)();
}

void RichTextTyper::Prepare(std::string text, Callback<> callback) {
  SkipAnim();
  _fullText = std::move(text);
  _onComplete = std::move(callback);
  const Ref<Label> label = Output();
  if (label) label->SetText(_fullText);
  _totalChars = label ? label->CharacterCount() : 0;
  ShowCharacters(0);
}

void RichTextTyper::Reveal(float seconds) {
  // Rounds down, so with 10 characters a progress of 0.37 shows 3.
  const auto step = [this](float progress) { ShowCharacters(FloorToInt(float(_totalChars) * progress)); };
  _timeHandler.Start(_totalChars > 0 ? seconds : 0, {this, &RichTextTyper::SkipAnim}, {this, step});
}

void RichTextTyper::ShowCharacters(int count) {
  if (const Ref<Label> label = Output()) label->SetVisibleLimit(count);
}

}  // namespace sprout
