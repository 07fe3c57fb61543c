/*
 * Fills and writes the caption through whichever label _hasRichText selects, keeping one that is
 * already set.
 */
#include "ui/widgets/buttons/QButton.h"

namespace sprout {

void QButton::SetText(std::string_view text) {
  if (HasText()) Caption()->SetText(text);
}

void QButton::CheckTextComponent() {
  Ref<Label>& caption = _hasRichText ? _text : _textNormal;
  if (IsAutoCheckText && !caption) caption = GetNode().GetComponentInChildren<Label>();
}

}  // namespace sprout
