#pragma once

#include <string>

#include "engine/text/Label.h"
#include "framework/loop/TimerSlot.h"

namespace sprout {

// Reveals a label's text character by character. Each reveal's callback runs once: at its end, on a skip, or when the
// next reveal begins. Disabling it only stops the reveal where it is.
class RichTextTyper : public Component {
 public:
  static constexpr float DefaultDuration = 0.35f;

  bool IsPlaying() const { return _timeHandler.IsPlaying(); }
  // The last text given, and the one in the label.
  const std::string& Text() const { return _fullText; }
  std::string GetCurrentText() const;

  void SetText(std::string text) { ShowText(std::move(text), DefaultDuration); }
  // Over a time for the whole text. Those without a text reveal the label's again.
  void ShowText(std::string text, float duration, Callback<> callback = {});
  void ShowText(float duration, Callback<> callback = {});
  // At a time for each character.
  void ShowTextFixed(std::string text, float unitDuration, Callback<> callback = {});
  void ShowTextFixed(float unitDuration, Callback<> callback = {});
  void SkipAnim();

 protected:
  void OnDisable() override { _timeHandler.Kill(); }

 private:
  Ref<Label> Output() const { return _label ? _label : GetComponent<Label>(); }
  void Prepare(std::string text, Callback<> callback);
  void Reveal(float seconds);
  void ShowCharacters(int count);

  // By default the one on its own node.
  Ref<Label> _label;
  TimerSlot _timeHandler;
  std::string _fullText;
  // Everything, until it has been given a text.
  int _totalChars = Label::AllCharacters;
  Callback<> _onComplete;

  FIELDS_DERIVED(RichTextTyper, Component, _label)
};

}  // namespace sprout
