#pragma once

#include "engine/ui/controls/Control.h"

namespace sprout {

// A control that a click switches on and off.
class Toggle : public Control, public ClickHandler {
 public:
  Signal<bool> Changed;

  bool IsOn() const { return _isOn; }
  void SetOn(bool on);
  void SetOnSilently(bool on);

  void OnClick(const PointerEvent& event) override;

 protected:
  void OnEnable() override;

 private:
  bool _isOn = false;
  // Each is active only in its state. Either may be left out.
  Ref<Node> _whenOn;
  Ref<Node> _whenOff;

  FIELDS_DERIVED(Toggle, Control, _isOn, _whenOn, _whenOff)
};

}  // namespace sprout
