/*
 * Shapes text once and can then place it many times. Shape turns parsed characters into _items,
 * measured at full size relative to their own pen, and marks where lines may break. Place finds a
 * scale, breaks lines again for it, copies the items to _placed and moves them to their final
 * positions. Until PlaceLine, all lengths are at full size: limits are divided by the scale
 * instead of the characters being multiplied by it. A text must be shaped before it is measured or
 * placed, and placed again after each shaping.
 */
#include "engine/text/TextLayout.h"

#include <cmath>

#include <fmt/format.h>
#include <linebreak.h>

#include "engine/core/Utf.h"
#include "engine/text/TextSettings.h"

namespace sprout {
namespace {

// A line's box, in ems about its baseline. It is the same for every font and hugs the Chinese characters, so that
// texts centre alike whichever fonts they draw on.
constexpr float Ascent = 0.93f;
constexpr float Descent = 0.17f;
// These are in ems too.
constexpr float PictureMargin = 0.05f;
// A tab moves the pen on to the next stop, one every this many ems from the line's start, so that the columns of a
// tabbed text line up whatever their first column holds.
constexpr float TabStop = 4;
// A pen this close to a stop counts as standing on it, and moves on to the next.
constexpr float OnStopShare = 0.001f;

// In units: what rounding may add to a text that fits exactly.
constexpr float FitTolerance = 0.05f;
// Each step halves the range: between sizes 18 and 36 the last is 18 / 256, about 0.07 units wide.
constexpr int ShrinkSteps = 8;
constexpr char32_t EllipsisCharacter = U'…';

bool IsLineEnd(char32_t code) {
  return code == '\n' || code == U'\u2028' || code == U'\u2029';
}

// Controls, joiners, direction marks and variation selectors.
bool TakesNoRoom(char32_t code) {
  constexpr std::pair<char32_t, char32_t> Ranges[] = {{0, 0x1F},        {0x7F, 0x9F},     {0xAD, 0xAD},
                                                      {0x200B, 0x200F}, {0x2028, 0x202E}, {0x2060, 0x206F},
                                                      {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}};
  return std::ranges::any_of(Ranges, [code](auto range) { return code >= range.first && code <= range.second; });
}

// Zero or less means no limit. Dividing infinity by a scale keeps it infinite, so callers need no
// special case.
float LimitOf(float length) {
  return length > 0 ? length + FitTolerance : INFINITY;
}

bool IsWithin(Vec2 size, Vec2 limit) {
  return size.x <= limit.x && size.y <= limit.y;
}

// How far the character moves the pen from where it stands, measured from the line's start.
float AdvanceAt(const PlacedCharacter& character, float pen) {
  if (character.Code != '\t') return character.Advance;
  const float stop = TabStop * character.Size;
  // A tab without size has no stops, and would divide by zero below.
  if (stop <= 0) return 0;
  // At size 10 the stops are 40 apart: a pen at 95 moves 25 to 120, and one at 80 moves 40 to the
  // same stop.
  return (std::floor(pen / stop + OnStopShare) + 1) * stop - pen;
}

}  // namespace

void TextLayout::Shape(std::string_view text, const TextFormat& format) {
  _format = format;
  _items.clear();
  _missing.clear();
  // Leaves no items, which Measure and Place both accept.
  if (text.empty()) return;
  const Font& font = format.Font ? *format.Font : TextSettings::Current().GetDefaultFont();
  for (const StyledCharacter& styled : ParseText(text, format.Markup, format.Size)) {
    _items.push_back(styled.PictureName.empty() ? ShapeGlyph(styled, font) : ShapePicture(styled));
  }
  // Shaped even if it is never needed, so a font without an ellipsis adds it to _missing for any
  // text.
  _ellipsis = ShapeGlyph({.Code = EllipsisCharacter, .Size = format.Size}, font).Character;
  FindBreaks();
}

TextLayout::Item TextLayout::ShapeGlyph(const StyledCharacter& styled, const Font& font) {
  PlacedCharacter character{.Code = styled.Code, .Size = styled.Size, .Tint = styled.Tint};
  // A tab's advance depends on where it stands in its line (AdvanceAt).
  if (styled.Code == '\t') {
    character.Advance = 0;
  } else if (!TakesNoRoom(styled.Code)) {
    // A character that takes no room skips this, so it has no face, no ink and no advance, and
    // cannot be reported as missing.
    const Font::Choice choice = font.Choose(styled.Code, styled.Bold || _format.Bold);
    if (!choice.Found) _missing.push_back(fmt::format("'{}' (U+{:04X})", ToUtf8(styled.Code), uint32_t(styled.Code)));
    // The face is used even if the character was not found, so Choose must answer with one either
    // way.
    character.Face = choice.Face;
    character.Glyph = choice.Face->Metrics(styled.Code);
    character.Advance = (character.Glyph.Advance + _format.LetterSpacing) * styled.Size;
    character.Ink = {character.Glyph.Ink.Min * styled.Size, character.Glyph.Ink.Max * styled.Size};
  }
  return {std::move(character), styled.Rise};
}

TextLayout::Item TextLayout::ShapePicture(const StyledCharacter& styled) {
  PlacedCharacter character{.Code = styled.Code, .Size = styled.Size};
  character.Picture = TextSettings::Current().FindPicture(styled.PictureName);
  // An unknown name or a picture without height is reported and takes no room; the check also
  // guards the division.
  if (character.Picture && character.Picture->Size.y > 0) {
    // The picture fills the line's box of 1.1 em, so one of 64 by 32 is 2.2 em wide.
    const float width = (Ascent + Descent) * character.Picture->Size.x / character.Picture->Size.y;
    character.Ink = {Vec2(PictureMargin, -Descent) * styled.Size, Vec2(PictureMargin + width, Ascent) * styled.Size};
    character.Advance = (width + 2 * PictureMargin + _format.LetterSpacing) * styled.Size;
  } else {
    _missing.push_back(fmt::format("<sprite name={}>", styled.PictureName));
  }
  return {std::move(character), styled.Rise};
}

void TextLayout::FindBreaks() {
  // The static runs the line breaking library's setup once, before its first use.
  [[maybe_unused]] static const bool isReady = (init_linebreak(), true);
  if (_items.empty()) return;
  std::vector<utf32_t> codes;
  codes.reserve(_items.size());
  for (const Item& item : _items) {
    // As an ideograph, a picture keeps the punctuation after it from beginning a line.
    codes.push_back(item.Character.Code == PictureCharacter ? U'图' : item.Character.Code);
  }
  std::string breaks(codes.size(), LINEBREAK_NOBREAK);
  set_linebreaks_utf32(codes.data(), codes.size(), "zh", breaks.data());
  for (size_t index = 0; index < codes.size(); ++index) {
    // Forced breaks count as chances too, but BreakLine ends a line at them by the character
    // itself.
    _items[index].MayBreakAfter = breaks[index] != LINEBREAK_NOBREAK;
  }
}

// Finds where the line from `begin` ends; a line end belongs to the line it closes. With a limit
// of 100 and advances of 30, "ab cd" overflows at c and goes back to the chance after the space.
TextLayout::Line TextLayout::BreakLine(int begin, float limit) const {
  const float trailingSpacing = _format.LetterSpacing * _format.Size;
  float pen = 0;
  int lastChance = begin;
  for (int index = begin; index < int(_items.size()); ++index) {
    const PlacedCharacter& character = _items[index].Character;
    if (IsLineEnd(character.Code)) return {.Begin = begin, .End = index + 1};
    pen += AdvanceAt(character, pen);
    // Spaces may hang over the limit, since only a drawn character overflows. Each line takes at
    // least one character, however narrow the limit, or BreakLines would never finish.
    if (pen - trailingSpacing > limit && index > begin && character.IsDrawn()) {
      // With no chance since the start of the line, the break falls inside a word, which FindScale
      // refuses.
      const bool splitsWord = lastChance == begin;
      return {.Begin = begin, .End = splitsWord ? index : lastChance, .SplitsWord = splitsWord};
    }
    // Comes after the check, so that a character that does not fit cannot offer the break behind
    // itself.
    if (_items[index].MayBreakAfter) lastChance = index + 1;
  }
  return {.Begin = begin, .End = int(_items.size())};
}

void TextLayout::MeasureLine(Line& line) const {
  // Only a line without characters, such as the one after a final line end, takes its height from
  // the format.
  line.Ascent = line.Begin == line.End ? Ascent * _format.Size : 0;
  line.Descent = line.Begin == line.End ? Descent * _format.Size : 0;
  float pen = 0;
  for (int index = line.Begin; index < line.End; ++index) {
    const auto& [character, rise, mayBreak] = _items[index];
    pen += AdvanceAt(character, pen);
    // Stops at the last drawn character, so trailing spaces and the spacing after it do not count.
    if (character.IsDrawn()) line.Width = pen - _format.LetterSpacing * character.Size;
    // A line end gives height only to a line that holds nothing else.
    if (IsLineEnd(character.Code) && index > line.Begin) continue;
    line.Ascent = std::max(line.Ascent, Ascent * character.Size + rise);
    line.Descent = std::max(line.Descent, Descent * character.Size - rise);
  }
}

std::vector<TextLayout::Line> TextLayout::BreakLines(float limit) const {
  // With a LineHeight of 1.4 this is 0.3 em, which with the box of 1.1 em puts baselines 1.4 em
  // apart.
  const float gap = (_format.LineHeight - Ascent - Descent) * _format.Size;
  std::vector<Line> lines;
  float top = 0;
  for (int begin = 0;;) {
    Line& line = lines.emplace_back(BreakLine(begin, limit));
    MeasureLine(line);
    line.Baseline = top + line.Ascent;
    top = line.Baseline + line.Descent + gap;
    // "a\n" has two lines, the second empty. The first test stops there, and keeps an empty text
    // from reading before its first item.
    const bool opensAnother = line.End > begin && IsLineEnd(_items[line.End - 1].Character.Code);
    if (line.End == int(_items.size()) && !opensAnother) return lines;
    begin = line.End;
  }
}

// Needs at least one line, which BreakLines guarantees. The gap after the last line is not
// counted.
Vec2 TextLayout::SizeOf(std::span<const Line> lines) {
  return {std::ranges::max(lines, {}, &Line::Width).Width, lines.back().Baseline + lines.back().Descent};
}

Vec2 TextLayout::Measure(float width) const {
  return _items.empty() ? Vec2(0) : SizeOf(BreakLines(LimitOf(width)));
}

float TextLayout::FindScale(const TextFrame& frame, Vec2 limit) const {
  const auto fits = [&](float scale) {
    // A limit of 100 at scale 0.5 is tried as 200 at full size, so nothing is shaped again.
    const std::vector<Line> lines = BreakLines(frame.Wrap ? limit.x / scale : INFINITY);
    return IsWithin(SizeOf(lines), limit / scale) && std::ranges::none_of(lines, &Line::SplitsWord);
  };
  // No shrinking if none is asked for, if the format is already that small or if the text fits.
  if (frame.MinSize <= 0 || frame.MinSize >= _format.Size || fits(1)) return 1;
  float low = frame.MinSize / _format.Size;
  float high = 1;
  for (int step = 0; step < ShrinkSteps; ++step) {
    const float middle = (low + high) / 2;
    (fits(middle) ? low : high) = middle;
  }
  // The smallest size is never tested, so the text may still overflow at it.
  return low;
}

void TextLayout::Place(const TextFrame& frame) {
  const Vec2 fullLimit{LimitOf(frame.Area.Width()), LimitOf(frame.Area.Height())};
  _scale = FindScale(frame, fullLimit);
  const Vec2 limit = fullLimit / _scale;
  std::vector<Line> lines = BreakLines(frame.Wrap ? limit.x : INFINITY);
  // An empty text gets one line with a height, but never counts as overflowing.
  _overflows = !_items.empty() && !IsWithin(SizeOf(lines), limit);

  _placed.clear();
  for (const Item& item : _items) {
    _placed.push_back(item.Character);
  }
  for (const Line& line : lines) {
    float pen = 0;
    for (int index = line.Begin; index < line.End; ++index) {
      // Settles the tabs, whose advance depends on the line; CutToFit and PlaceLine rely on it.
      _placed[index].Advance = AdvanceAt(_placed[index], pen);
      pen += _placed[index].Advance;
    }
  }
  if (_overflows && frame.Overflow == TextOverflow::Ellipsis) CutToFit(lines, limit);

  const Vec2 share = ShareOfRoomBefore(frame.Align);
  const Vec2 size = SizeOf(lines) * _scale;
  // Negative if the text is too large: 140 units in 100 with a share of 0.5 start 20 early and
  // spill evenly on both sides.
  const Vec2 before = (frame.Area.Size() - size) * share;
  const Vec2 corner{frame.Area.Min.x + before.x, frame.Area.Max.y - before.y};
  _bounds = {{corner.x, corner.y - size.y}, {corner.x + size.x, corner.y}};
  _placedLines.clear();
  for (const Line& line : lines) {
    PlaceLine(line, corner + Vec2((size.x - line.Width * _scale) * share.x, -line.Baseline * _scale));
  }
}

void TextLayout::CutToFit(std::vector<Line>& lines, Vec2 limit) {
  // The first line stays even if it is too tall by itself.
  while (lines.size() > 1 && SizeOf(lines).y > limit.y) {
    lines.pop_back();
  }
  for (Line& line : lines) {
    const bool losesLines = &line == &lines.back() && line.End < int(_items.size());
    // The last line left takes over the characters of the dropped ones, so that they are blanked
    // and still belong to a line.
    if (losesLines) line.End = int(_items.size());
    if (losesLines || line.Width > limit.x) EndWithEllipsis(line, limit.x);
  }
}

// The first character that is lost shows the ellipsis, so that the others keep their indices.
void TextLayout::EndWithEllipsis(Line& line, float limit) {
  int cut = line.Begin;
  float pen = 0;
  // With a limit of 100, an ellipsis of 20 and advances of 30, two characters stay and the width
  // is 80. If not even one fits, the ellipsis takes the place of the first.
  while (cut < line.End - 1 && !IsLineEnd(_placed[cut].Code) &&
         pen + _placed[cut].Advance + _ellipsis.Advance <= limit) {
    pen += _placed[cut++].Advance;
  }
  const std::optional<Color> tint = _placed[cut].Tint;
  _placed[cut] = _ellipsis;
  _placed[cut].Tint = tint;
  line.Width = pen + _ellipsis.Advance;
  for (int index = cut + 1; index < line.End; ++index) {
    // Without ink or advance it draws nothing and takes no room, but its code remains.
    _placed[index] = {.Code = _placed[index].Code};
  }
}

// Runs once for each line on fresh copies, because it scales them in place. The pen is set before
// the ink, which is moved from pen-relative to final coordinates.
void TextLayout::PlaceLine(const Line& line, Vec2 start) {
  Vec2 pen = start;
  for (int index = line.Begin; index < line.End; ++index) {
    PlacedCharacter& character = _placed[index];
    // The line itself is added after the loop, so the current count is its index.
    character.Line = int(_placedLines.size());
    character.Pen = pen + Vec2(0, _items[index].Rise * _scale);
    character.Advance *= _scale;
    character.Size *= _scale;
    character.Ink = {character.Pen + character.Ink.Min * _scale, character.Pen + character.Ink.Max * _scale};
    pen.x += character.Advance;
  }
  const Rect box{start - Vec2(0, line.Descent) * _scale, start + Vec2(line.Width, line.Ascent) * _scale};
  _placedLines.push_back({line.Begin, line.End, box});
}

}  // namespace sprout
