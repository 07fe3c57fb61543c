#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Align.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace sprout {

class Sprite;

// What happens to text that does not fit its rectangle.
enum class TextOverflow { Spill, Ellipsis };
ENUM_NAMES(TextOverflow, Spill, Ellipsis)

// How characters are chosen and spaced.
struct TextFormat {
  // Null for the default font.
  const sprout::Font* Font = nullptr;
  float Size = 36;
  bool Bold = false;
  sprout::Markup Markup = Markup::Rich;
  // From one baseline to the next, in ems.
  float LineHeight = 1.4f;
  // Added between characters, in ems.
  float LetterSpacing = 0;
};

// How lines are fitted into a rectangle.
struct TextFrame {
  // With no width or no height, it sets no limit that way.
  Rect Area;
  sprout::Align Align = Align::TopLeft;
  bool Wrap = true;
  TextOverflow Overflow = TextOverflow::Spill;
  // Above 0, the text shrinks as far as this size in order to fit.
  float MinSize = 0;
};

// One character of a laid-out text; spaces and line ends count, tags do not.
struct PlacedCharacter {
  char32_t Code = 0;
  int Line = 0;
  // Where it begins, on the baseline.
  Vec2 Pen{0};
  float Advance = 0;
  // After shrinking.
  float Size = 0;
  // Empty for one that shows nothing.
  Rect Ink;
  std::optional<Color> Tint;
  // It shows either a glyph or a picture.
  std::shared_ptr<const FontFace> Face;
  GlyphMetrics Glyph;
  std::shared_ptr<Sprite> Picture;

  bool IsDrawn() const { return !Ink.IsEmpty(); }
};

// One line of a laid-out text.
struct PlacedLine {
  int Begin = 0;
  int End = 0;
  // Without its trailing spaces.
  Rect Box;
};

// Turns a text into glyphs, and those into lines. It draws nothing and needs no scene.
class TextLayout {
 public:
  void Shape(std::string_view text, const TextFormat& format);
  // The characters and the pictures' names that the text asks for and nothing supplies.
  std::span<const std::string> Missing() const { return _missing; }

  // The room that the shaped text takes at its full size, wrapped at `width` if that is above 0.
  Vec2 Measure(float width) const;

  void Place(const TextFrame& frame);
  std::span<const PlacedCharacter> Characters() const { return _placed; }
  // There is always one.
  std::span<const PlacedLine> Lines() const { return _placedLines; }
  Rect Bounds() const { return _bounds; }
  // The format's size after shrinking.
  float FittedSize() const { return _format.Size * _scale; }
  // Whether it spills out of the frame or was cut short.
  bool Overflows() const { return _overflows; }

 private:
  // A character at its full size, not yet given a place.
  struct Item {
    PlacedCharacter Character;
    float Rise = 0;
    bool MayBreakAfter = false;
  };

  struct Line {
    int Begin = 0;
    int End = 0;
    float Width = 0;
    float Ascent = 0;
    float Descent = 0;
    // The distance from the top of the text to this line's baseline.
    float Baseline = 0;
    bool SplitsWord = false;
  };

  Item ShapeGlyph(const StyledCharacter& styled, const Font& font);
  Item ShapePicture(const StyledCharacter& styled);
  void FindBreaks();
  Line BreakLine(int begin, float limit) const;
  void MeasureLine(Line& line) const;
  std::vector<Line> BreakLines(float limit) const;
  static Vec2 SizeOf(std::span<const Line> lines);
  float FindScale(const TextFrame& frame, Vec2 limit) const;
  void CutToFit(std::vector<Line>& lines, Vec2 limit);
  void EndWithEllipsis(Line& line, float limit);
  void PlaceLine(const Line& line, Vec2 start);

  TextFormat _format;
  std::vector<Item> _items;
  PlacedCharacter _ellipsis;
  std::vector<std::string> _missing;

  std::vector<PlacedCharacter> _placed;
  std::vector<PlacedLine> _placedLines;
  Rect _bounds;
  float _scale = 1;
  bool _overflows = false;
};

}  // namespace sprout
