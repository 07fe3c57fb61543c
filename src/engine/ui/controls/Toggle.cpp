/*
 * Keeps an on/off state, shows the node that belongs to it, and raises Changed when SetOn alters
 * it.
 */
#include "engine/ui/controls/Toggle.h"

namespace sprout {

void Toggle::SetOn(bool on) {
  if (_isOn == on) return;
  SetOnSilently(on);
  Changed.Emit(on);
}

void Toggle::SetOnSilently(bool on) {
  _isOn = on;
  if (_whenOn) _whenOn->SetActive(on);
  if (_whenOff) _whenOff->SetActive(!on);
}

void Toggle::OnClick(const PointerEvent&) {
  if (TakeTap()) SetOn(!_isOn);
}

void Toggle::OnEnable() {
  Control::OnEnable();
  // Brings both nodes in line with the stored state, without raising Changed.
  SetOnSilently(_isOn);
}

}  // namespace sprout
