#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/text/FontFace.h"

namespace sprout {

// The distance field of one glyph, which serves for any size, outline and shadow.
struct GlyphImage {
  // How far from the contour the field reaches, in ems.
  static constexpr float Reach = 0.2f;

  std::shared_ptr<Texture> Page;
  // The square of the page that it has, and what that shows, in ems from the pen.
  Rect Uv;
  Rect Area;

  // The field's value so many ems outside the contour.
  static float ValueAt(float distance) { return 0.5f - distance / (2 * Reach); }
  float SlopePerUv() const { return Area.Width() / Uv.Width() / (2 * Reach); }
  Vec2 UvAt(Vec2 point) const { return Uv.At((point - Area.Min) / Area.Size()); }
};

// Keeps the glyphs that are in use, and as many others as there is room for, in the equal cells of a few pages.
//
// A glyph keeps its cell for as long as anyone holds its image, so nothing on screen is ever overwritten. The pages
// outgrow their budget only while more glyphs are held than it has cells for. No pixels are made until a frame is
// really drawn.
class GlyphCache : public Object {
 public:
  static constexpr int PageSide = 2048;
  // For each of the two cell sizes.
  static constexpr int PageBudget = 2;

  static GlyphCache& Get();
  GlyphCache();

  // `size` is the font size, which decides how fine the field must be.
  std::shared_ptr<const GlyphImage> Acquire(const std::shared_ptr<const FontFace>& face, const GlyphMetrics& glyph,
                                            float size);
  // Makes the pixels of the held glyphs that have none yet.
  void PaintPending();

  int PageCount() const;

 private:
  using Key = std::pair<std::shared_ptr<const FontFace>, uint32_t>;

  struct Cell {
    std::shared_ptr<GlyphImage> Image;
    PixelRect Pixels;
    Key Glyph;
    uint64_t LastUse = 0;
    bool IsPainted = false;

    bool IsHeld() const { return Image.use_count() > 1; }
  };

  // The cells of one size, page after page.
  struct Shelf {
    int CellSide = 0;
    std::vector<Cell> Cells;
    std::map<Key, size_t> ByGlyph;

    size_t CellsPerPage() const { return size_t(PageSide / CellSide) * size_t(PageSide / CellSide); }
  };

  static size_t FindFreeCell(Shelf& shelf);
  static void AddPage(Shelf& shelf);
  static void DropSurplusPages(Shelf& shelf);
  static void Paint(Cell& cell);

  std::array<Shelf, 2> _shelves;
  uint64_t _uses = 0;
  bool _hasPending = false;
};

}  // namespace sprout
