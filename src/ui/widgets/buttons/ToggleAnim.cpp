/*
 * Applies a toggle's state to the listed nodes and graphics, on waking and at each change.
 */
#include "ui/widgets/buttons/ToggleAnim.h"

namespace sprout {

void ToggleAnim::OnChangeValue(bool value) {
  for (const ObjectNode& node : nodes) {
    if (node.AnimObject) node.AnimObject->SetActive(value == node.IsReverse);
  }
  for (const ColorNode& node : colorNodes) {
    if (node.AnimObject) node.AnimObject->SetColor(value ? node.SelectColor : node.UnSelectColor);
  }
}

void ToggleAnim::Awake() {
  if (!_toggle) return;
  _toggle->Changed.Add(this, &ToggleAnim::OnChangeValue);
  // Changed has not reported the state the toggle starts in.
  OnChangeValue(_toggle->IsOn());
}

}  // namespace sprout
