#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace sprout {

// The measures of one glyph, in ems from the pen on the baseline.
struct GlyphMetrics {
  uint32_t Index = 0;
  float Advance = 0;
  Rect Ink;
};

// One straight piece of a glyph's contour.
struct OutlineEdge {
  Vec2 From{0};
  Vec2 To{0};
};

// The typeface of a font file. It reads the file's bytes where they lie, so a mapped file costs only the pages
// that are touched.
class FontFace {
 public:
  // `owner` keeps `file` alive. Throws std::runtime_error when that is no font.
  FontFace(std::string_view file, std::shared_ptr<const void> owner);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // Which face of a file that collects several belongs to the family.
  static std::optional<int> FindFamily(std::string_view file, std::string_view family);

  std::string_view File() const { return _file; }

  bool Has(char32_t code) const;
  // Those of the face's empty box for a character that it lacks.
  const GlyphMetrics& Metrics(char32_t code) const;
  // The closed contours of a glyph in ems, their curves cut into edges that stray by at most `tolerance`.
  std::vector<OutlineEdge> Outline(uint32_t glyphIndex, float tolerance) const;

 private:
  struct Handles;

  std::string_view _file;
  std::shared_ptr<const void> _owner;
  std::unique_ptr<Handles> _handles;
  mutable std::unordered_map<uint32_t, GlyphMetrics> _metrics;
};

}  // namespace sprout
