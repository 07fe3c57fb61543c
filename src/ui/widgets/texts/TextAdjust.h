#pragma once

#include "engine/text/Label.h"
#include "framework/loop/TimerSlot.h"

namespace sprout {

// Fits the height of the label on its node to a text, and types that text out.
class TextAdjust : public Component {
 public:
  Ref<Label> Text();
  bool IsPlaying() const { return _handler.IsPlaying(); }

  // Gives the label the height that its text needs, within the limits.
  void Refresh();
  // `speed` is in characters a second; at 0 the text appears at once and the height is left alone. A reveal that is
  // under way is dropped without its callback.
  void ShowText(std::string_view text, float speed, Callback<> callback = {});
  // Shows the whole text and calls back.
  void CompleteStop();
  int GetCharacterCount() { return Text()->CharacterCount(); }

 protected:
  void OnDisable() override { _handler.Kill(); }

 private:
  void ShowProgress(float progress);
  void AnimEnd();

  float _minHeight = 0;
  float _maxHeight = 1000;
  Ref<Label> _text;
  TimerSlot _handler;
  int _maxCount = 0;
  Callback<> _action;

  FIELDS_DERIVED(TextAdjust, Component, _minHeight, _maxHeight)
};

}  // namespace sprout
