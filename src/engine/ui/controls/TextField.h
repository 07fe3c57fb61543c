#pragma once

#include <string>
#include <string_view>

#include "engine/text/Label.h"
#include "engine/ui/controls/Control.h"

namespace sprout {

// A control in which the player writes, after a click on it. Its label shows the text literally, and is moved so that
// the caret stays within the label's resting place: give the label a parent with a RectMask.
class TextField : public Control, public ClickHandler, public KeyboardHandler {
 public:
  Signal<const std::string&> Changed;
  // Enter was pressed; in a field of several lines, with Control.
  Signal<const std::string&> Submitted;
  // Editing is over, in whatever way.
  Signal<const std::string&> Ended;

  const std::string& Text() const { return _text; }
  // The text is cut to the limit, and loses the characters that cannot be typed.
  void SetText(std::string_view text);
  void SetTextSilently(std::string_view text);

  bool IsEditing() const;
  // With the caret at the end.
  void BeginEditing();
  void EndEditing();

  void OnClick(const PointerEvent& event) override;
  void OnKey(KeyStroke stroke) override;
  void OnText(std::string_view text) override;
  void OnComposition(std::string_view text) override;
  void OnKeyboardFocusLost() override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void LateUpdate() override;

  // What of `text` may be added to a text of so many UTF-16 units.
  std::string Admitted(std::string_view text, size_t usedUnits) const;
  void Replace(size_t begin, size_t end, std::string_view text);
  void PressEnter(bool withControl);
  size_t AfterCaret() const;
  // Where a key that only moves the caret takes it.
  size_t CaretAfter(Key key);
  // The place in the text, on that line of the label, that is nearest to `x`.
  size_t PlaceOnLine(int line, float x);

  void Show();
  // The caret's line, and its distance along that in the label's space.
  std::pair<int, float> CaretSpot();
  void PlaceCaret();
  void ScrollTo(const Rect& caret);

  std::string _text;
  // In UTF-16 units; 0 sets none.
  int _characterLimit = 0;
  bool _multiline = false;
  Ref<Label> _label;
  // Active only while the field is empty.
  Ref<Node> _placeholder;
  // A child of the label. One in the label's colour is made if this is left out.
  Ref<Graphic> _caret;
  // For what the input method has not yet committed.
  Color _compositionColor{0.5f, 0.5f, 0.6f};

  // A byte offset into the text.
  size_t _caretAt = 0;
  std::string _composition;
  float _blinkTime = 0;
  Vec2 _scroll{0};

  FIELDS_DERIVED(TextField, Control, _text, _characterLimit, _multiline, (_label, Required), _placeholder, _caret,
                 _compositionColor)
};

}  // namespace sprout
