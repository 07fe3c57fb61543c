#include "engine/text/GlyphCache.h"

#include "engine/core/Singletons.h"
#include "engine/render/Renderer.h"
#include "engine/text/DistanceField.h"

namespace sprout {
namespace {

// In pixels. A field's corners stay sharp until it is shown at about twice its size.
constexpr int SmallCell = 85;
constexpr int LargeCell = 170;
constexpr float LargestSmallFontSize = 96;
constexpr float CurveTolerance = 0.04f;

// The square around the ink and the field's reach, in ems.
Rect AreaAround(const Rect& ink) {
  // A full stop is not blown up to fill its cell: that would only make it shimmer when shown small.
  constexpr float SmallestInk = 0.7f;
  const float half = std::max({ink.Width(), ink.Height(), SmallestInk}) / 2 + GlyphImage::Reach;
  return {ink.Center() - half, ink.Center() + half};
}

}  // namespace

GlyphCache& GlyphCache::Get() {
  return Singletons::Get<GlyphCache>();
}

GlyphCache::GlyphCache() : _shelves{Shelf{.CellSide = SmallCell}, Shelf{.CellSide = LargeCell}} {
  Renderer::Get().BeforeRasterizing.Add(this, &GlyphCache::PaintPending);
}

std::shared_ptr<const GlyphImage> GlyphCache::Acquire(const std::shared_ptr<const FontFace>& face,
                                                      const GlyphMetrics& glyph, float size) {
  Shelf& shelf = _shelves[size > LargestSmallFontSize];
  const Key key{face, glyph.Index};
  auto found = shelf.ByGlyph.find(key);
  if (found == shelf.ByGlyph.end()) {
    const size_t index = FindFreeCell(shelf);
    Cell& cell = shelf.Cells[index];
    shelf.ByGlyph.erase(std::exchange(cell.Glyph, key));
    cell.Image->Area = AreaAround(glyph.Ink);
    cell.IsPainted = false;
    found = shelf.ByGlyph.emplace(key, index).first;
  }
  Cell& cell = shelf.Cells[found->second];
  cell.LastUse = ++_uses;
  _hasPending |= !cell.IsPainted;
  return cell.Image;
}

void GlyphCache::PaintPending() {
  if (!std::exchange(_hasPending, false)) return;
  for (Shelf& shelf : _shelves) {
    for (Cell& cell : shelf.Cells) {
      if (!cell.IsPainted && cell.IsHeld()) Paint(cell);
    }
  }
}

int GlyphCache::PageCount() const {
  size_t count = 0;
  for (const Shelf& shelf : _shelves) {
    count += shelf.Cells.size() / shelf.CellsPerPage();
  }
  return int(count);
}

// A cell never used, while the budget has one; or else the one longest out of use.
size_t GlyphCache::FindFreeCell(Shelf& shelf) {
  DropSurplusPages(shelf);
  const size_t count = shelf.Cells.size();
  const size_t budget = PageBudget * shelf.CellsPerPage();
  size_t best = count;
  // The cells beyond the budget are a last resort, so that their pages fall empty again.
  for (size_t index = 0; index < count && (index < budget || best == count); ++index) {
    const Cell& cell = shelf.Cells[index];
    if (cell.LastUse == 0) return index;
    if (!cell.IsHeld() && (best == count || cell.LastUse < shelf.Cells[best].LastUse)) best = index;
  }
  if (best < count && count >= budget) return best;
  AddPage(shelf);
  return count;
}

void GlyphCache::AddPage(Shelf& shelf) {
  const auto page = std::make_shared<Texture>(glm::ivec2(PageSide), TextureFormat::SingleChannel);
  const int side = shelf.CellSide;
  for (int y = 0; y + side <= PageSide; y += side) {
    for (int x = 0; x + side <= PageSide; x += side) {
      const PixelRect pixels{x, y, side, side};
      shelf.Cells.push_back({std::make_shared<GlyphImage>(GlyphImage{page, page->UvOf(pixels)}), pixels});
    }
  }
}

void GlyphCache::DropSurplusPages(Shelf& shelf) {
  while (shelf.Cells.size() > PageBudget * shelf.CellsPerPage()) {
    const std::span<const Cell> lastPage = std::span(shelf.Cells).last(shelf.CellsPerPage());
    if (std::ranges::any_of(lastPage, &Cell::IsHeld)) return;
    for (const Cell& cell : lastPage) {
      shelf.ByGlyph.erase(cell.Glyph);
    }
    shelf.Cells.resize(shelf.Cells.size() - lastPage.size());
  }
}

void GlyphCache::Paint(Cell& cell) {
  const Rect area = cell.Image->Area;
  const float pixelsPerEm = float(cell.Pixels.Width) / area.Width();
  const auto inPixels = [&](Vec2 point) { return Vec2(point.x - area.Min.x, area.Max.y - point.y) * pixelsPerEm; };
  const auto& [face, glyphIndex] = cell.Glyph;
  std::vector<OutlineEdge> edges = face->Outline(glyphIndex, CurveTolerance / pixelsPerEm);
  for (OutlineEdge& edge : edges) {
    edge = {inPixels(edge.From), inPixels(edge.To)};
  }
  cell.Image->Page->Write(cell.Pixels, MakeDistanceField(edges, cell.Pixels.Width, GlyphImage::Reach * pixelsPerEm));
  cell.IsPainted = true;
}

}  // namespace sprout
