#pragma once

#include <array>
#include <climits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextLayout.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/SizeSource.h"

namespace sprout {

struct GlyphImage;

// Moves and fades one character of a label, with its outline and shadow, about the middle of its ink.
struct CharacterPose {
  Vec2 Offset{0};
  Vec2 Scale{1};
  // Counter-clockwise.
  float Degrees = 0;
  float Alpha = 1;
};

// Shows a text, with the tags of RichText.h, in its node's rectangle. Everything it reports is up to date at once,
// whether or not the node is active. The graphic's colour is that of the letters outside any color tag; its alpha
// fades everything.
class Label : public Graphic, public SizeSource {
 public:
  static constexpr int AllCharacters = INT_MAX;

  Label() : Graphic(/*takesTouches=*/false) {}

  const std::string& Text() const { return _text; }
  void SetText(std::string_view text);
  // What a reader sees: no tags and no pictures.
  std::string PlainText() const;
  // Shows tags as they are written: for a text that comes from a stranger.
  bool IsLiteral() const { return _literal; }
  void SetLiteral(bool literal) { Reshape(_literal, literal); }

  // Null for the default font.
  const std::shared_ptr<Font>& GetFont() const { return _font; }
  void SetFont(const std::shared_ptr<Font>& font) { Reshape(_font, font); }
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size) { Reshape(_fontSize, size); }
  void SetBold(bool bold) { Reshape(_bold, bold); }
  // In ems.
  void SetLetterSpacing(float spacing) { Reshape(_letterSpacing, spacing); }

  Align GetAlign() const { return _align; }
  void SetAlign(Align align) { Reshape(_align, align); }
  bool Wraps() const { return _wrap; }
  void SetWrap(bool wrap) { Reshape(_wrap, wrap); }
  void SetOverflow(TextOverflow overflow) { Reshape(_overflow, overflow); }
  // The text shrinks as far as this size in order to fit; 0 turns that off.
  void SetMinFontSize(float size) { Reshape(_minFontSize, size); }
  // Between the rectangle and the text.
  Insets Padding() const { return _padding; }
  void SetPadding(Insets padding) { Reshape(_padding, padding); }

  // In ems, so that it follows the size. Outline and shadow softness together reach at most 0.15.
  void SetOutline(float width, Color color);

  // The size of rectangle that the text needs at its full size: on unbroken lines, and wrapped at the node's width.
  float PreferredWidth();
  float PreferredHeight();
  // The same for any text in this label's style, wrapped at `width` if that is above 0.
  Vec2 Measure(std::string_view text, float width = 0) const;
  // Around the lines as they are shown, in the node's space.
  Rect TextBounds() { return CurrentLayout().Bounds(); }
  float FittedFontSize() { return CurrentLayout().FittedSize(); }
  // Whether the text spills out of the rectangle or was cut short.
  bool Overflows() { return CurrentLayout().Overflows(); }
  // The characters and pictures that the text asks for and nothing supplies.
  std::span<const std::string> Missing() { return ShapedLayout().Missing(); }

  // In the node's space. Spaces and line ends count, tags do not.
  std::span<const PlacedCharacter> Characters() { return CurrentLayout().Characters(); }
  int CharacterCount() { return int(Characters().size()); }
  std::span<const PlacedLine> Lines() { return CurrentLayout().Lines(); }
  // Only so many characters are drawn, each where it will be in the whole text. It outlasts a change of text.
  int VisibleLimit() const { return _visibleLimit; }
  void SetVisibleLimit(int count) { Redraw(_visibleLimit, count); }
  // Poses last until they are cleared or the text changes. An index outside the text is ignored.
  void SetCharacterPose(int index, const CharacterPose& pose);
  void ClearCharacterPoses();
  // The corners of a character's ink, posed: lower left, upper left, upper right, lower right.
  std::array<Vec2, 4> CharacterQuad(int index);

  SizeWish WishedWidth() override;
  SizeWish WishedHeight(float width) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void BuildMesh(Mesh& mesh) override;

 private:
  template <class T>
  void Reshape(T& member, const T& value) {
    if (member == value) return;
    member = value;
    MarkShapeStale();
  }

  template <class T>
  void Redraw(T& member, const T& value) {
    if (member == value) return;
    member = value;
    MarkMeshDirty();
  }

  void MarkShapeStale();
  TextFormat Format() const;
  TextLayout& ShapedLayout();
  const TextLayout& CurrentLayout();
  Vec2 SizeNeeded(const TextLayout& layout, float width) const;

  CharacterPose PoseOf(size_t index) const { return index < _poses.size() ? _poses[index] : CharacterPose(); }
  void HoldGlyphs(std::span<const PlacedCharacter> characters);
  // One layer under all the letters, in one colour.
  void AddBacking(Mesh& mesh, Color color, Vec2 offset, float softness) const;
  void AddFaces(Mesh& mesh) const;

  std::string _text;
  std::shared_ptr<Font> _font;
  float _fontSize = TextFormat().Size;
  float _minFontSize = 0;
  bool _bold = false;
  bool _literal = false;
  float _lineHeight = TextFormat().LineHeight;
  float _letterSpacing = 0;
  Align _align = Align::Center;
  bool _wrap = true;
  TextOverflow _overflow = TextOverflow::Spill;
  Insets _padding;
  float _outline = 0;
  Color _outlineColor = Color::Black();
  // The shadow's offset and softness are in ems.
  Color _shadowColor = Color::Clear();
  Vec2 _shadowOffset{0, -0.06f};
  float _shadowSoftness = 0;
  // Multiply the letters' colour, from the top of each to its foot.
  Color _gradientTop;
  Color _gradientBottom;

  TextLayout _layout;
  bool _isShaped = false;
  // The area that the layout was placed in; nothing while it is stale.
  std::optional<Rect> _placedArea;
  int _visibleLimit = AllCharacters;
  std::vector<CharacterPose> _poses;
  // One for each character in the mesh. Holding them keeps their place in the glyph cache.
  std::vector<std::shared_ptr<const GlyphImage>> _glyphs;

  FIELDS_DERIVED(Label, Graphic, _text, _font, _fontSize, _minFontSize, _bold, _literal, _lineHeight, _letterSpacing,
                 _align, _wrap, _overflow, _padding, _outline, _outlineColor, _shadowColor, _shadowOffset,
                 _shadowSoftness, _gradientTop, _gradientBottom)
};

}  // namespace sprout
