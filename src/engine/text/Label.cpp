/*
 * Works out a label's text in two steps, each put off until something asks for it: shaping, which
 * depends on the text and its format, and placing, which also depends on the node's rectangle. A
 * change of text or style makes both stale, while a resized node only needs placing again.
 */
#include "engine/text/Label.h"

#include "engine/core/Utf.h"
#include "engine/text/TextStats.h"
#include "engine/ui/layout/LayoutRule.h"

namespace sprout {

void Label::SetText(std::string_view text) {
  if (_text == text) return;
  _text = text;
  // Poses go by character index, which means nothing in another text.
  _poses.clear();
  MarkShapeStale();
}

std::string Label::PlainText() const {
  return _literal ? ToUtf8(ToUtf32(_text)) : StripTags(_text);
}

void Label::SetOutline(float width, Color color) {
  Redraw(_outline, width);
  Redraw(_outlineColor, color);
}

float Label::PreferredWidth() {
  return SizeNeeded(ShapedLayout(), 0).x;
}

float Label::PreferredHeight() {
  return WishedHeight(GetNode().Size().x).Preferred;
}

Vec2 Label::Measure(std::string_view text, float width) const {
  TextLayout layout;
  layout.Shape(text, Format());
  return SizeNeeded(layout, width);
}

SizeWish Label::WishedWidth() {
  return {.Preferred = PreferredWidth()};
}

SizeWish Label::WishedHeight(float width) {
  return {.Preferred = SizeNeeded(ShapedLayout(), _wrap ? width : 0).y};
}

void Label::SetCharacterPose(int index, const CharacterPose& pose) {
  const int count = CharacterCount();
  if (index < 0 || index >= count) return;
  // Characters without a pose of their own get the default, which changes nothing.
  _poses.resize(count);
  _poses[index] = pose;
  MarkMeshDirty();
}

void Label::ClearCharacterPoses() {
  if (!_poses.empty()) MarkMeshDirty();
  _poses.clear();
}

void Label::OnEnable() {
  Graphic::OnEnable();
  MarkLayoutDirty(GetNode());
}

void Label::OnDisable() {
  Graphic::OnDisable();
  // Lets the glyph cache reuse the cells, so the mesh must be built again before it is shown.
  _glyphs.clear();
  MarkMeshDirty();
  MarkLayoutDirty(GetNode());
}

void Label::MarkShapeStale() {
  _isShaped = false;
  _placedArea.reset();
  MarkMeshDirty();
  if (!IsDestroyed()) MarkLayoutDirty(GetNode());
}

TextFormat Label::Format() const {
  return {_font.get(), _fontSize, _bold, _literal ? Markup::Literal : Markup::Rich, _lineHeight, _letterSpacing};
}

TextLayout& Label::ShapedLayout() {
  if (_isShaped) return _layout;
  _layout.Shape(_text, Format());
  _isShaped = true;
  for (const std::string& missing : _layout.Missing()) {
    // The set is shared, so a glyph that several labels lack is logged once.
    if (TextStats::Get().MissingGlyphs.insert(missing).second) Log::Info("No glyph for {}", missing);
  }
  return _layout;
}

const TextLayout& Label::CurrentLayout() {
  const Rect area = _padding.Shrink(GetNode().LocalRect());
  // Going stale clears the placed area, so a match also proves that the shaping is current.
  if (_placedArea == area) return _layout;
  ShapedLayout().Place({area, _align, _wrap, _overflow, _minFontSize});
  _placedArea = area;
  ++TextStats::Get().Layouts;
  return _layout;
}

Vec2 Label::SizeNeeded(const TextLayout& layout, float width) const {
  // With padding of 10 on each side, a width of 200 leaves 180 for the lines, and text 150 wide
  // needs 170.
  return layout.Measure(width - _padding.Total().x) + _padding.Total();
}

}  // namespace sprout
