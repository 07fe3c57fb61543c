#pragma once

#include <string>

#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"

namespace sprout {

// A button that owns its caption.
class QButton : public Button {
 public:
  // Takes the first label at or below the node as the caption, unless one is named.
  bool IsAutoCheckText = true;

  bool HasText() const { return bool(Caption()); }
  // Without a caption it reads as empty and ignores what is written.
  std::string GetText() const { return HasText() ? Caption()->Text() : std::string(); }
  std::string Text() const { return GetText(); }
  void SetText(std::string_view text);
  void CheckTextComponent();

 protected:
  void Awake() override { CheckTextComponent(); }

 private:
  const Ref<Label>& Caption() const { return _hasRichText ? _text : _textNormal; }

  // Chooses between the two labels.
  bool _hasRichText = true;
  Ref<Label> _text;
  Ref<Label> _textNormal;

  FIELDS_DERIVED(QButton, Button, IsAutoCheckText, _hasRichText, _text, _textNormal)
};

// A button that looks pressed again when the finger that pressed it slides back on, and not while it is off. Control
// does both for every button, so this is only the name under which screens ask for it.
class AimButton : public QButton {};

}  // namespace sprout
