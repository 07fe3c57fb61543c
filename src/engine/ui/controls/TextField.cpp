/*
 * Edits a UTF-8 text through key, text and input-method events, and shows it in a label. The caret
 * is a byte offset that must stay on a character boundary, while the label counts characters, so
 * helpers convert between the two. Typing, pasting and deleting go through Replace, which changes
 * the text, rebuilds the label with Show and raises Changed. Show puts any composition at the
 * caret without adding it to the text. The caret is then placed from the label's laid-out
 * characters, and the label scrolled to reveal it.
 */
#include "engine/ui/controls/TextField.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/core/Utf.h"
#include "engine/input/Input.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/Image.h"

namespace sprout {
namespace {

constexpr float CaretWidth = 4;
constexpr float BlinkPeriod = 1;

int CountCharacters(std::string_view text) {
  return int(ToUtf32(text).size());
}

// In "aéb", character 2 starts at byte 3, since "é" takes two bytes. An index past the end gives
// the text's size.
size_t OffsetOf(std::string_view text, int characterIndex) {
  size_t offset = 0;
  for (int index = 0; index < characterIndex && offset < text.size(); ++index) {
    DecodeUtf8(text, offset);
  }
  return offset;
}

}  // namespace

void TextField::SetText(std::string_view text) {
  const std::string before = _text;
  SetTextSilently(text);
  if (_text != before) Changed.Emit(std::string(_text));
}

void TextField::SetTextSilently(std::string_view text) {
  std::string admitted = Admitted(text, 0);
  // Setting the same text again leaves the caret where it is.
  if (admitted == _text) return;
  _text = std::move(admitted);
  _caretAt = _text.size();
  Show();
}

bool TextField::IsEditing() const {
  return Input::Get().KeyboardFocus().Get() == this;
}

void TextField::BeginEditing() {
  if (!AcceptsInput() || IsEditing()) return;
  // Focus comes before Show, because the caret's node is active only while editing.
  Input::Get().SetKeyboardFocus(this);
  _caretAt = _text.size();
  Show();
}

void TextField::EndEditing() {
  // This only gives up the focus; Ended is raised by OnKeyboardFocusLost.
  if (IsEditing()) Input::Get().SetKeyboardFocus(nullptr);
}

void TextField::OnClick(const PointerEvent& event) {
  BeginEditing();
  // During a composition the label holds characters that the text does not, so its indices would
  // not fit the text.
  if (!IsEditing() || !_label || !_composition.empty()) return;
  const std::optional<Vec2> point = ScreenToLocal(_label->GetNode(), event.Position);
  if (!point) return;
  const std::span<const PlacedLine> lines = _label->Lines();
  // The line with the nearest middle is taken, so a click above or below the text still finds one.
  const auto distance = [&](const PlacedLine& line) { return std::abs(line.Box.Center().y - point->y); };
  _caretAt = PlaceOnLine(int(std::ranges::min_element(lines, {}, distance) - lines.begin()), point->x);
  Show();
}

void TextField::OnKey(KeyStroke stroke) {
  // While the input method is gathering, the keys are its own.
  if (!_composition.empty()) return;
  // A paste takes the same way as typing, so it is filtered and cut to the limit too.
  if (stroke == KeyStroke{.Code = Key('v'), .Control = true}) return OnText(Input::Get().ReadClipboard());
  switch (stroke.Code) {
    case Key::Enter:
      return PressEnter(stroke.Control);
    case Key::Escape:
      return EndEditing();
    case Key::Backspace:
      return Replace(PreviousUtf8(_text, _caretAt), _caretAt, "");
    case Key::Delete:
      // At the end of the text the range is empty, and Replace then raises no Changed.
      return Replace(_caretAt, AfterCaret(), "");
    default:
      _caretAt = CaretAfter(stroke.Code);
      Show();
  }
}

void TextField::OnText(std::string_view text) {
  // Cleared before Replace, or Show would draw the composition beside the text that takes its
  // place.
  _composition.clear();
  // Only the new text is cut: with a limit of 10 and 8 units used, at most 2 more come in.
  Replace(_caretAt, _caretAt, Admitted(text, Utf16Length(_text)));
}

void TextField::OnComposition(std::string_view text) {
  _composition = text;
  Show();
}

void TextField::OnKeyboardFocusLost() {
  _composition.clear();
  Show();
  Ended.Emit(std::string(_text));
}

void TextField::Awake() {
  _text = Admitted(_text, 0);
  if (_label) {
    _label->SetLiteral(false);
    _label->SetWrap(_multiline);
    _label->SetOverflow(TextOverflow::Spill);
  }
  if (_label && !_caret) {
    // As a child of the label, the caret moves along when the label is scrolled.
    _caret = Node::Create("Caret", _label->GetNode())->AddComponent<Image>();
    _caret->SetColor(_label->GetColor());
    _caret->SetTakesTouches(false);
  }
  Show();
}

void TextField::OnDisable() {
  Control::OnDisable();
  EndEditing();
}

void TextField::LateUpdate() {
  if (!IsEditing()) return;
  // Checked each frame, so editing also ends when the control is made non-interactable or an
  // AlphaGroup shuts it off.
  if (!AcceptsInput()) return EndEditing();
  _blinkTime = Repeat(_blinkTime + Time::UnscaledDelta(), BlinkPeriod);
  PlaceCaret();
}

std::string TextField::Admitted(std::string_view text, size_t usedUnits) const {
  constexpr char32_t DeleteCharacter = 0x7F;
  std::string admitted;
  for (const char32_t character : ToUtf32(text)) {
    const bool isControl = character < ' ' || character == DeleteCharacter;
    // A pasted "\r\n" becomes "\n" in a field of several lines and vanishes in one of a single
    // line.
    if (!isControl || (character == '\n' && _multiline)) AppendUtf8(admitted, character);
  }
  if (_characterLimit <= 0) return admitted;
  const size_t limit = _characterLimit;
  // The inner minimum keeps the unsigned difference from wrapping: limit 5 with 8 units used gives
  // 0.
  return std::string(Utf16Prefix(admitted, limit - std::min(limit, usedUnits)));
}

void TextField::Replace(size_t begin, size_t end, std::string_view text) {
  _text.replace(begin, end - begin, text);
  _caretAt = begin + text.size();
  Show();
  // Listeners get a copy, since one of them may set the text.
  if (begin != end || !text.empty()) Changed.Emit(std::string(_text));
}

void TextField::PressEnter(bool withControl) {
  if (_multiline && !withControl) return OnText("\n");
  // Raised before editing ends, so listeners hear Submitted before Ended.
  Submitted.Emit(std::string(_text));
  EndEditing();
}

size_t TextField::AfterCaret() const {
  // Decodes one character from the caret on, so it steps over all its bytes, and by nothing at the
  // end.
  return _caretAt + OffsetOf(std::string_view(_text).substr(_caretAt), 1);
}

size_t TextField::CaretAfter(Key key) {
  if (key == Key::Left) return PreviousUtf8(_text, _caretAt);
  if (key == Key::Right) return AfterCaret();
  if (!_label) return _caretAt;
  const auto [line, x] = CaretSpot();
  switch (key) {
    case Key::Home:
      // An infinite distance stops the search in PlaceOnLine at the line's first place, or runs it
      // to the last.
      return PlaceOnLine(line, -INFINITY);
    case Key::End:
      return PlaceOnLine(line, INFINITY);
    case Key::Up:
      // Up from the first line goes to the start of the text, and Down from the last line to its
      // end.
      return PlaceOnLine(line - 1, x);
    case Key::Down:
      return PlaceOnLine(line + 1, x);
    default:
      return _caretAt;
  }
}

size_t TextField::PlaceOnLine(int line, float x) {
  const std::span<const PlacedLine> lines = _label->Lines();
  const std::span<const PlacedCharacter> characters = _label->Characters();
  if (line < 0) return 0;
  if (line >= std::ssize(lines)) return _text.size();
  // The place after a line's last character is the start of the next line, if there is one.
  const int last = lines[line].End - (line + 1 < std::ssize(lines) ? 1 : 0);
  int index = lines[line].Begin;
  // A character's middle divides its two sides: with pen 10 and advance 8, x 13 lands before it
  // and x 15 after it.
  while (index < last && characters[index].Pen.x + characters[index].Advance / 2 < x) {
    ++index;
  }
  return OffsetOf(_text, index);
}

void TextField::Show() {
  if (_placeholder) _placeholder->SetActive(_text.empty() && _composition.empty());
  if (!_label) return;
  // Escaped, so that a typed tag appears as written and does not style the label.
  std::string shown = EscapeTags(_text.substr(0, _caretAt));
  if (!_composition.empty()) {
    const Rgba color = Rgba::From(_compositionColor);
    shown += fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", color.r, color.g, color.b, EscapeTags(_composition));
  }
  _label->SetText(shown + EscapeTags(_text.substr(_caretAt)));
  // Restarts the blink, so the caret is visible right after an edit or a move.
  _blinkTime = 0;
  PlaceCaret();
}

std::pair<int, float> TextField::CaretSpot() {
  const std::span<const PlacedCharacter> characters = _label->Characters();
  // The composition counts as well, which puts the caret behind it.
  const int index = CountCharacters(_text.substr(0, _caretAt)) + CountCharacters(_composition);
  if (index < std::ssize(characters)) return {characters[index].Line, characters[index].Pen.x};
  const PlacedLine& last = _label->Lines().back();
  // Past the last character the caret stands at that character's far edge, or at the left of an
  // empty last line.
  const float x = last.Begin == last.End ? last.Box.Min.x : characters.back().Pen.x + characters.back().Advance;
  return {int(_label->Lines().size()) - 1, x};
}

void TextField::PlaceCaret() {
  if (!_label || !_caret) return;
  const auto [line, x] = CaretSpot();
  const Rect box = _label->Lines()[line].Box;
  const Rect caret{{x, box.Min.y}, {x + CaretWidth, box.Max.y}};
  Node& node = _caret->GetNode();
  node.SetActive(IsEditing());
  node.SetSize(caret.Size());
  // A node's position is that of its pivot, so the matching point of the caret's box is used.
  node.SetLocalPosition({caret.At(node.Pivot()), 0});
  _caret->SetAlpha(_blinkTime < BlinkPeriod / 2 ? 1 : 0);
  ScrollTo(caret);
}

void TextField::ScrollTo(const Rect& caret) {
  Node& node = _label->GetNode();
  // Outside editing the scroll returns to zero, which shows the text from its resting place again.
  Vec2 scroll{0};
  if (IsEditing()) {
    const Rect window = _label->Padding().Shrink(node.LocalRect());
    const Rect content = _label->TextBounds().Including(caret.Min).Including(caret.Max);
    // First no further than leaves the window filled, then as far as shows the caret.
    scroll = glm::clamp(_scroll, glm::min(window.Max - content.Max, 0.0f), glm::max(window.Min - content.Min, 0.0f));
    // With the window's right edge at 200 and the caret's at 250, the scroll becomes at most -50,
    // just enough to show it.
    scroll = glm::min(glm::max(scroll, window.Min - caret.Min), window.Max - caret.Max);
    if (!_multiline) scroll.y = 0;
  }
  if (scroll == _scroll) return;
  // Only the difference is added, so the label's resting position need not be stored.
  node.SetAnchoredPosition(node.AnchoredPosition() + scroll - _scroll);
  _scroll = scroll;
}

}  // namespace sprout
